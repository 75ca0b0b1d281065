// A failure as a value, and the tokens that make the compiler report it.

#pragma once

#include <string>

#include "tokens/text_arena.h"
#include "tokens/token.h"

namespace qv {

// The compiler underlines from `start` to `end`.
struct Error {
  std::string message;
  Span start;
  Span end = start;
};

// `::core::compile_error! { "message" }`
TokenStream to_compile_error(const Error& error, TextArena& arena);

}  // namespace qv
