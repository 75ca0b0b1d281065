/*
 * Writes the impl for a type that is its own source, so the same arguments appear on both sides.
 * One field marked `clone` switches the whole impl: the body clones the entire value and every
 * type parameter must be `Clone`. Otherwise the body is `* this`, which needs the type to be
 * `Copy`.
 */
#include "lib/attributes.h"
#include "lib/implementations.h"
#include "lib/names.h"
#include "lib/restate.h"

namespace qv {
namespace {

bool any_field_is_cloned(const VariantList& variants) {
  for (const BoundVariant& variant : variants) {
    for (const Binding& binding : variant.bindings) {
      if (has_attr(binding.field.attrs, "clone")) return true;
    }
  }
  return false;
}

}  // namespace

TokenStream copy_or_clone_impl(const DeriveInput& input, const VariantList& variants,
                               const TypeParams& params) {
  const bool any_clone = any_field_is_cloned(variants);
  const Token trait_word = Token::ident(any_clone ? "Clone" : "Copy");
  const TokenStream body = tokens(any_clone ? "this . clone ( )" : "* this");

  const Token& name = *input.name;
  const TokenRange args = params.param_names.separated();
  const TokenStream self_type = tokens("$ < $ >", name, args);
  const RestatedGenerics restated = restate_generics(params, input.generics.predicates, self_type);

  CommaList bounds;
  for (const GenericParam& param : params.impl_params) {
    // `W<T>` with no cloned field gets `T : Copy + 'static`. Const parameters take no such bound,
    // since they are values.
    if (param.kind == ParamKind::Type) bounds.add("$ : $ + 'static", *param.name, trait_word);
  }
  bounds.add_all(restated.predicates);

  TokenStream out = tokens("impl < 'qv , $ >", restated.params.separated());
  append(out, "$ < 'qv , $ < $ >>", trait_path(), name, args);
  append(out, "for $ where $", self_type, bounds.separated());
  append(out, "{ fn quor_vell ( this : & 'qv Self ) -> Self { $ } }", body);
  return out;
}

}  // namespace qv
