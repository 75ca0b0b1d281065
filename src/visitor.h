// Type inspection: the two facts about a field's type that decide how the field is converted.

#pragma once

#include "syntax/node.h"
#include "type_param_env.h"

namespace qv {

struct TypeFacts {
  // Some type in it is the bare name of a type parameter; `T::Assoc` is not.
  bool mentions_param = false;
  // It has a lifetime other than `'static`, or mentions a may-borrow parameter.
  bool borrows = false;
};

TypeFacts check_type_for_parameters(Node type, const TypeParamEnv& env);

}  // namespace qv
