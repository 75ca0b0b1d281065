/*
 * Picks the cheapest expression that yields a field's value: a clone if asked for, a plain copy if
 * the type involves no parameter or borrow, and otherwise a call to the trait.
 */
#include "lib/convert_field.h"

#include "lib/attributes.h"
#include "lib/names.h"
#include "lib/rewrite.h"
#include "visitor.h"

namespace qv {

TokenStream convert_field(const Binding& binding, const TypeParamEnv& env,
                          CommaList& where_bounds) {
  const Field& field = binding.field;
  // Returning before the type is examined means that a cloned field adds no bound.
  if (has_attr(field.attrs, "clone")) return tokens("$ . clone ( )", binding.name);

  const auto [mentions_param, borrows] = check_type_for_parameters(field.type, env);
  if (!mentions_param && !borrows) return tokens("* $", binding.name);

  const TokenStream trait = trait_path();
  const TokenStream outer_ty = replace_lifetime(field.type, kOuterLifetime);
  const TokenStream inner_ty = replace_lifetime_and_type(field.type, kInnerLifetime, env);
  // `&'a str` needs no predicate, as it depends on no type parameter.
  if (mentions_param) {
    where_bounds.add("$ : $ < 'qv , $ >", outer_ty, trait, borrows ? inner_ty : outer_ty);
  }
  return tokens("< $ as $ < 'qv , $ >> :: quor_vell ( $ )", outer_ty, trait, inner_ty,
                binding.name);
}

}  // namespace qv
