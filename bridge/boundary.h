// The C boundary between the shim and the derive; `boundary.rs` is its other side.
//
// One flat array of tokens crosses each way, and no exception does.

#pragma once

#include <cstddef>

#include "tokens/token.h"

namespace qv {

static_assert(sizeof(Token) == 24 && offsetof(Token, span) == 12 && offsetof(Token, kind) == 20);

struct Expansion;

// A token here that has an origin stands for the compiler's own token tree at its span: a whole
// group, if it is an Open token. The others are to be made.
struct Output {
  const Token* tokens;
  std::size_t size;
  Expansion* owner;  // null if memory ran out
};

extern "C" {

// Runs the derive on balanced tokens whose origins count up from 1. The output views their text.
Output qv_expand(const Token* input, std::size_t size) noexcept;

void qv_release(Expansion* owner) noexcept;
}

}  // namespace qv
