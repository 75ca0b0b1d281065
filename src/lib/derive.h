// The derive: the tokens of one definition in, one implementation or one compile error out.
//
// Any balanced tokens may arrive. A call shares nothing with any other, and its output views the
// text of `input` and `arena`.

#pragma once

#include "syntax/definition.h"
#include "tokens/text_arena.h"
#include "tokens/token.h"

namespace qv {

TokenStream qv_derive(TokenRange input, TextArena& arena);

TokenStream qv_derive_impl(const DeriveInput& input, TextArena& arena);

}  // namespace qv
