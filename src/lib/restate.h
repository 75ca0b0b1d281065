// The definition's generics, restated for the header of an implementation.
//
// An implementation names the type twice: as `Self`, at `'qv`, and as the source, at `'qv_inner`
// with its may-borrow parameters replaced. Both must meet every bound that the definition declares,
// so a bound is stated for `Self`, and again for the source where it reads differently. Except:
//
// - A `?` bound stays on its own parameter and goes nowhere else: `Self` is returned by value.
// - A trait bound whose two forms differ in the lifetime alone is left out, since the compiler
//   could not choose between them (E0283).

#pragma once

#include <vector>

#include "lib/type_params.h"
#include "syntax/definition.h"
#include "tokens/builder.h"

namespace qv {

struct RestatedGenerics {
  // `impl_params`, without the attributes that were meant for the derive.
  CommaList params;
  // The remaining bounds of `Self`, then those of the source.
  CommaList predicates;
};

RestatedGenerics restate_generics(const TypeParams& params,
                                  const std::vector<WherePredicate>& where_clause,
                                  TokenRange source_type);

}  // namespace qv
