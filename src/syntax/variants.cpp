/*
 * Names the fields of every variant, then writes patterns and constructors with those names.
 * `bind_variants` comes first, and its result feeds the other functions.
 */
#include "syntax/variants.h"

#include <string>
#include <utility>

namespace qv {

std::variant<VariantList, Error> bind_variants(const DeriveInput& input, TextArena& arena) {
  if (input.kind == DefinitionKind::Union) {
    // Both spans should come from tokens of the definition, not from delimiters around it.
    const TokenRange all = trim_invisible(input.tokens);
    return Error{"unexpected unsupported untagged union", all.front().span, all.back().span};
  }

  VariantList variants;
  variants.reserve(input.variants.size());
  for (const Variant& variant : input.variants) {
    std::vector<Binding> bindings;
    bindings.reserve(variant.fields.size());
    for (const Field& field : variant.fields) {
      // The count restarts with each variant, so the first field is `__binding_0` in all of them.
      const std::string index = std::to_string(bindings.size());
      bindings.push_back({field, Token::ident(arena.keep("__binding_" + index))});
    }
    // The entry refers to the name and the variant without copying them, so they must outlive the
    // list.
    variants.push_back({*input.name, variant, std::move(bindings)});
  }
  return variants;
}

TokenStream with_fields(const BoundVariant& bound, const CommaList& fields) {
  const Variant& variant = bound.variant;
  TokenStream out = {bound.type_name};
  if (variant.name) append(out, ":: $", *variant.name);
  if (variant.style == FieldStyle::Named) append(out, "{ $ }", fields.terminated());
  if (variant.style == FieldStyle::Tuple) append(out, "( $ )", fields.terminated());
  return out;
}

TokenStream match_pattern(const BoundVariant& bound) {
  return construct(bound, [](const Binding& binding) {
    // Located at the field, yet resolved at the call site like `binding.name`, so uses of that
    // name still find it.
    return tokens("ref $",
                  Token::ident(binding.name.text(), call_site_located_at(binding.field.start)));
  });
}

}  // namespace qv
