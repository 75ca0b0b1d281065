/*
 * Writes the impl that builds a value at `'qv` from a reference to the same type at `'qv_inner`,
 * one match arm per variant. Converting the fields yields the arms and also adds to
 * `where_bounds`, so the arms are made before the header is put together. Predicates for replaced
 * parameters and the restated bounds then join the same list.
 */
#include "lib/convert_field.h"
#include "lib/implementations.h"
#include "lib/names.h"
#include "lib/restate.h"

namespace qv {

TokenStream borrowing_impl(const DeriveInput& input, const VariantList& variants,
                           const TypeParams& params) {
  CommaList where_bounds;
  const TokenStream arms = match_arms(variants, [&](const BoundVariant& variant) {
    return construct(variant, [&](const Binding& binding) {
      return convert_field(binding, params.env, where_bounds);
    });
  });

  const TokenStream trait = trait_path();
  CommaList trait_args;
  CommaList replacements;
  // For `S<'a, A, N>` where only `A` may borrow, the source becomes `S<'qv_inner, AQVParamC, N>`
  // and `Self` is `S<'qv, A, N>`.
  for (const GenericParam& param : params.impl_params) {
    const Token* replacement = params.env.replacement(*param.name);
    trait_args.add("$", replacement ? *replacement : *param.name);
    if (!replacement) continue;
    where_bounds.add("$ : $ < 'qv_inner , $ >", *replacement, trait, *param.name);
    replacements.add("$", *replacement);
  }

  const Token& name = *input.name;
  const TokenStream self_args =
      tokens(params.lifetime ? "'qv , $" : "$", params.param_names.separated());
  const TokenStream source_args =
      tokens(params.lifetime ? "'qv_inner , $" : "$", trait_args.separated());
  const TokenStream source_type = tokens("$ < $ >", name, source_args);

  RestatedGenerics restated = restate_generics(params, input.generics.predicates, source_type);
  // The replacements exist only in this impl, so its header has to declare them as well.
  restated.params.add_all(replacements);
  where_bounds.add_all(restated.predicates);

  TokenStream out = tokens("impl < 'qv , 'qv_inner , $ >", restated.params.separated());
  append(out, "$ < 'qv , $ < $ >>", trait, name, source_args);
  append(out, "for $ < $ > where $", name, self_args, where_bounds.terminated());
  append(out, "{ fn quor_vell ( this : & 'qv $ ) -> Self { match * this { $ } } }", source_type,
         arms);
  return out;
}

}  // namespace qv
