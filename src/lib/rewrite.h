// Type rewriting: a field's type as it reads in the value being built and in the source.
//
// Every lifetime is replaced, `'static`, binders and labels too. All other tokens keep their spans.

#pragma once

#include "syntax/node.h"
#include "type_param_env.h"

namespace qv {

TokenStream replace_lifetime(Node type, const Lifetime& lifetime);

// Also replaces each type that is the bare name of a may-borrow parameter.
TokenStream replace_lifetime_and_type(Node type, const Lifetime& lifetime, const TypeParamEnv& env);

}  // namespace qv
