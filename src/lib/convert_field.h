// Field conversion: how the borrowing implementation gets one field's value from the source.

#pragma once

#include "syntax/variants.h"
#include "tokens/builder.h"
#include "type_param_env.h"

namespace qv {

// The expression that clones, copies or converts the bound field. If converting it depends on a
// type parameter, the predicate that allows it is added to `where_bounds`.
TokenStream convert_field(const Binding& binding, const TypeParamEnv& env, CommaList& where_bounds);

}  // namespace qv
