// The two implementations that the derive can write. Neither can fail.

#pragma once

#include "lib/type_params.h"
#include "syntax/definition.h"
#include "syntax/variants.h"

namespace qv {

// For a type that cannot borrow: it is built from itself, by a clone if any field asks for one and
// otherwise by a copy.
TokenStream copy_or_clone_impl(const DeriveInput& input, const VariantList& variants,
                               const TypeParams& params);

// For a type with one lifetime or with may-borrow parameters: it is built field by field from the
// same type at `'qv_inner`, with those parameters replaced.
TokenStream borrowing_impl(const DeriveInput& input, const VariantList& variants,
                           const TypeParams& params);

}  // namespace qv
