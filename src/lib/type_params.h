// The parameters that an implementation takes over from the definition, and which of them borrow.

#pragma once

#include <cstddef>
#include <vector>

#include "lib/attributes.h"
#include "syntax/definition.h"
#include "tokens/builder.h"
#include "tokens/text_arena.h"
#include "type_param_env.h"

namespace qv {

struct TypeParams {
  std::size_t lifetime_count = 0;
  const GenericParam* lifetime = nullptr;  // the type's own, if it has one

  // The type and const parameters, in order. One that may borrow has lost its `?Sized`, and has
  // its other bounds in reverse order.
  std::vector<GenericParam> impl_params;
  CommaList param_names;
  TypeParamEnv env;
};

// A type parameter may borrow if it is marked so or is named in `may_borrow`.
TypeParams type_params(const Generics& generics, const MayBorrowSet& may_borrow, TextArena& arena);

}  // namespace qv
