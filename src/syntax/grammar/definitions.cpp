// Structs, enums and unions: the input of a derive, and items like any other inside a block.

#include "syntax/grammar/grammar.h"
#include "syntax/parse.h"

namespace qv::grammar {
namespace {

// #[attr] pub name: T, #[attr] pub T
Field field(Parser& p, FieldStyle style) {
  Field out;
  const Parser::Position start = p.position();
  out.attrs = outer_attributes(p);
  opt_visibility(p);
  if (style == FieldStyle::Named) {
    out.name = &name(p);
    p.expect(":");
  }
  const Parser::Position type_start = p.position();
  type(p);
  out.type = p.since(type_start);
  if (!p.error()) out.start = trim_invisible(p.since(start).tokens()).front().span;
  return out;
}

// { a: A, b: B }, (A, B)
Variant fields(Parser& p, FieldStyle style) {
  Variant out;
  out.style = style;
  const bool named = style == FieldStyle::Named;
  comma_list(p, named ? "{" : "(", named ? "}" : ")",
             [&](Parser&) { out.fields.push_back(field(p, style)); });
  return out;
}

// #[attr] Name { fields } = 1, Name(fields), Name
Variant enum_variant(Parser& p) {
  outer_attributes(p);
  opt_visibility(p);
  const Token& variant_name = name(p);
  Variant out;
  if (p.at("{") || p.at("(")) out = fields(p, p.at("{") ? FieldStyle::Named : FieldStyle::Tuple);
  out.name = &variant_name;
  if (p.eat("=")) expression(p);
  return out;
}

// (fields) where …;, where … { fields }, where …;
void struct_body(Parser& p, DeriveInput& out) {
  Variant& body = out.variants.emplace_back();
  if (p.at("(")) body = fields(p, FieldStyle::Tuple);
  out.generics.predicates = opt_where_clause(p);
  if (body.style == FieldStyle::Tuple) {
    p.expect(";");
  } else if (p.at("{")) {
    body = fields(p, FieldStyle::Named);
  } else if (!p.eat(";")) {
    p.fail("`{`, `(` or `;`");
  }
}

// #[attr] pub struct …, #[attr] $item
DeriveInput attributed_definition(Parser& p) {
  Attributes attrs = outer_attributes(p);
  DeriveInput out;
  if (p.at_fragment() && !at_visibility(p)) {
    p.fragment([&](Parser&) { out = attributed_definition(p); });
  } else {
    opt_visibility(p);
    out = definition(p);
  }
  out.attrs.insert(out.attrs.begin(), attrs.begin(), attrs.end());
  return out;
}

}  // namespace

bool at_definition(const Parser& p) {
  return p.at("struct") || p.at("enum") || (p.at("union") && at_name(p, 1));
}

// struct Name<T> …, enum Name<T> where … { variants }, union Name<T> where … { fields }
DeriveInput definition(Parser& p) {
  DeriveInput out;
  if (p.eat("enum")) {
    out.kind = DefinitionKind::Enum;
  } else if (p.eat("union")) {
    out.kind = DefinitionKind::Union;
  } else if (!p.eat("struct")) {
    p.fail("`struct`, `enum` or `union`");
  }
  out.name = &name(p);
  out.generics = opt_generics(p);

  if (out.kind == DefinitionKind::Struct) {
    struct_body(p, out);
    return out;
  }
  out.generics.predicates = opt_where_clause(p);
  if (out.kind == DefinitionKind::Union) {
    out.variants.push_back(fields(p, FieldStyle::Named));
  } else {
    comma_list(p, "{", "}", [&](Parser&) { out.variants.push_back(enum_variant(p)); });
  }
  return out;
}

}  // namespace qv::grammar

namespace qv {

DeriveInput parse_derive_input(Parser& p) {
  const TokenRange all = p.rest();
  DeriveInput input = grammar::attributed_definition(p);
  input.tokens = all;
  if (!p.rest().empty()) p.fail("the end of the definition");
  return input;
}

}  // namespace qv
