// Structs and enums seen alike, as variants to match on and to construct.

#pragma once

#include <variant>
#include <vector>

#include "syntax/definition.h"
#include "tokens/builder.h"
#include "tokens/error.h"
#include "tokens/text_arena.h"

namespace qv {

// A field, and the name under which its variant's pattern binds a reference to it.
struct Binding {
  const Field& field;
  Token name;  // `__binding_0`, at the call site
};

struct BoundVariant {
  const Token& type_name;
  const Variant& variant;
  std::vector<Binding> bindings;
};

using VariantList = std::vector<BoundVariant>;

// The variants in declaration order; a struct is one variant. A union has none, and is refused.
std::variant<VariantList, Error> bind_variants(const DeriveInput& input, TextArena& arena);

// `Type::Variant { fields }`, `Type(fields)` or `Type`, by the variant's form.
TokenStream with_fields(const BoundVariant& bound, const CommaList& fields);

// `Type::Variant { a: value(a), b: value(b), }`, asking for the values in field order.
template <class Value>
TokenStream construct(const BoundVariant& bound, Value value) {
  CommaList fields;
  for (const Binding& binding : bound.bindings) {
    if (binding.field.name) {
      fields.add("$ : $", *binding.field.name, value(binding));
    } else {
      fields.add("$", value(binding));
    }
  }
  return with_fields(bound, fields);
}

// `Type::Variant { a: ref __binding_0, b: ref __binding_1, }`
TokenStream match_pattern(const BoundVariant& bound);

// `pattern => { body(variant) }` for each variant.
template <class Body>
TokenStream match_arms(const VariantList& variants, Body body) {
  TokenStream arms;
  for (const BoundVariant& bound : variants) {
    append(arms, "$ => { $ }", match_pattern(bound), body(bound));
  }
  return arms;
}

}  // namespace qv
