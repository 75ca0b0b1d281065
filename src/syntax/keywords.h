// Reserved words in editions 2018 to 2024, and the prefix that escapes them.

#pragma once

#include <string_view>

#include "tokens/token.h"

namespace qv {

// Whether `token` is a word other than `_` and the reserved ones. Every raw identifier is, and so
// is `gen`, which only the latest edition reserves.
bool is_identifier(const Token& token);

// The text of `name` without its `r#`.
std::string_view unraw(const Token& name);

}  // namespace qv
