// Rust text to tokens and back, so that a test is text in and text out.

#pragma once

#include <string>
#include <string_view>

#include "tokens/token.h"

namespace qv::test {

// Splits `source` as the compiler would, with `«` and `»` as invisible delimiters. A token's span
// is its byte column, from 1. Any bytes give balanced tokens, which view `source`.
TokenStream lex(std::string_view source);

enum class Spans { Hidden, Shown };

// A blank after each token that is not joined to the next. A span other than the call site shows
// as `@column`, or as `@~column` if it resolves names at the call site.
std::string render(TokenRange tokens, Spans spans = Spans::Hidden);

// The derive's answer to `source`.
std::string expand(std::string_view source, Spans spans = Spans::Hidden);

std::string repeat(std::string_view text, std::size_t times);

}  // namespace qv::test
