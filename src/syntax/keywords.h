// The words that cannot name anything in editions 2018 to 2024.

#pragma once

#include "tokens/token.h"

namespace qv {

// Whether `token` is a word other than `_` and the reserved ones. Every raw identifier is, and so
// is `gen`, which only the latest edition reserves.
bool is_identifier(const Token& token);

}  // namespace qv
