// Items, as a block in an array length may hold them. Any item is accepted in any list of items.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

// Words that always start an item.
constexpr std::string_view kItemKeywords[] = {"extern", "fn",    "impl", "macro", "mod",
                                              "static", "trait", "type", "use"};

bool at_macro_rules(const Parser& p) {
  return p.at("macro_rules") && p.at("!", 1) && at_name(p, 2);
}

// These words are names, unless another word follows.
bool at_weak_qualifier(const Parser& p) {
  return (p.at("safe") || p.at("default") || p.at("auto")) && p.peek(1).kind == TokenKind::Ident &&
         !p.at("as", 1);
}

// x, _
void name_or_underscore(Parser& p) {
  if (!p.eat("_")) name(p);
}

// { #![attr] items }
void item_list(Parser& p) {
  delimited(p, "{", "}", [](Parser& p) {
    inner_attributes(p);
    while (p.before("}")) item(p);
  });
}

// #[attr] pattern: T, &'a mut self, args: ...
void parameter(Parser& p) {
  outer_attributes(p);
  if (p.eat("...")) return;
  if (at_lifetime(p, 1) && p.eat("&")) lifetime(p);
  pattern_without_alternatives(p);
  if (p.previous().is_ident("self") && !p.at(":")) return;
  p.expect(":");
  if (!p.eat("...")) type(p);
}

// name<T>(parameters) -> R where … { … }
void function_item(Parser& p) {
  name(p);
  opt_generics(p);
  comma_list(p, "(", ")", parameter);
  if (p.eat("->")) type(p);
  opt_where_clause(p);
  if (!p.eat(";")) block(p);
}

// mut NAME: T = value;
void constant_item(Parser& p) {
  p.eat("mut");
  name_or_underscore(p);
  p.expect(":");
  type(p);
  if (p.eat("=")) expression(p);
  p.expect(";");
}

// Name<T>: Bounds where …
void bounded_header(Parser& p) {
  name(p);
  opt_generics(p);
  opt_bounds(p);
  opt_where_clause(p);
}

// Name<T>: Bounds where … = T where …;
void type_alias_item(Parser& p) {
  bounded_header(p);
  if (p.eat("=")) type(p);
  opt_where_clause(p);
  p.expect(";");
}

// Name<T>: Bounds where … { items }, Name<T> = Bounds where …;
void trait_item(Parser& p) {
  bounded_header(p);
  if (!p.eat("=")) return item_list(p);
  bound_list(p);
  opt_where_clause(p);
  p.expect(";");
}

// Tells `impl<T> …` from `impl <T as Trait>::Type`.
bool at_impl_generics(const Parser& p) {
  if (!p.at("<")) return false;
  if (p.at(">", 1) || p.at("#", 1) || p.at("const", 1) || at_lifetime(p, 1)) return true;
  return at_name(p, 1) && (p.at(">", 2) || p.at(",", 2) || p.at(":", 2) || p.at("=", 2));
}

// <T> !Trait for Type where … { items }, <T> Type where … { items }
void impl_item(Parser& p) {
  if (at_impl_generics(p)) opt_generics(p);
  if (!p.at("{", 1) && !p.at("where", 1)) p.eat("!");
  const Parser::Position start = p.position();
  type(p);
  if (p.eat("for")) {
    p.retract_type_path(start);
    type(p);
  }
  opt_where_clause(p);
  item_list(p);
}

// name { items }, name;
void module_item(Parser& p) {
  name(p);
  if (!p.eat(";")) item_list(p);
}

// a::b as c, a::*, ::{trees}
void use_tree(Parser& p) {
  if (p.at("::") && (p.at("*", 2) || p.at("{", 2))) p.expect("::");
  if (!p.at("*") && !p.at("{")) {
    path(p, PathStyle::Module);
    if (p.eat("as")) return name_or_underscore(p);
    if (!p.eat("::")) return;
  }
  if (!p.eat("*")) comma_list(p, "{", "}", use_tree);
}

// tree;, which also covers what follows `extern crate`
void use_item(Parser& p) {
  use_tree(p);
  p.expect(";");
}

// macro_rules! name { rules }, a::m!(tokens);, $path! { tokens }, $item
void macro_item(Parser& p) {
  const bool is_definition = at_macro_rules(p);
  if (!opt_path_fragment(p)) {
    if (p.at_fragment()) return p.fragment(item);
    if (!at_path(p)) p.fail("an item");
    path(p, PathStyle::Module);
  }
  p.expect("!");
  if (is_definition) name(p);
  if (!at_token_group(p)) return p.fail("`(`, `[` or `{`");
  p.skip_group();
  if (p.previous().symbol != '}') p.expect(";");
}

// name(matcher) { body }, name { rules }
void macro_definition_item(Parser& p) {
  name(p);
  if (p.at("(")) p.skip_group();
  if (!p.at("{")) return p.fail("`{`");
  p.skip_group();
}

// default const async unsafe auto extern "C", safe; returns whether the last is an ABI
bool opt_qualifiers(Parser& p) {
  if (at_weak_qualifier(p)) p.bump();
  if (p.at("const") && !p.at(":", 2)) p.bump();
  p.eat("async");
  p.eat("unsafe");
  if (at_weak_qualifier(p)) p.bump();
  const bool has_abi = p.at("extern");
  opt_abi(p);
  return has_abi;
}

}  // namespace

// Whether a statement is an item. Macro calls are left to be read as expressions.
bool at_item(const Parser& p) {
  for (const std::string_view keyword : kItemKeywords) {
    if (p.at(keyword)) return true;
  }
  if (p.at("const") || p.at("unsafe")) return !at_block(p, 1);
  if (p.at("async")) return p.at("fn", 1) || p.at("unsafe", 1) || p.at("extern", 1);
  return at_visibility(p) || at_weak_qualifier(p) || at_definition(p) || at_macro_rules(p);
}

// #[attr] pub unsafe keyword …
void item(Parser& p) {
  outer_attributes(p);
  opt_visibility(p);
  if (at_definition(p)) {
    definition(p);
    return;
  }

  const bool has_abi = opt_qualifiers(p);
  if (p.eat("fn")) return function_item(p);
  if (has_abi) return p.eat("crate") ? use_item(p) : item_list(p);
  if (p.eat("const") || p.eat("static")) return constant_item(p);
  if (p.eat("type")) return type_alias_item(p);
  if (p.eat("trait")) return trait_item(p);
  if (p.eat("impl")) return impl_item(p);
  if (p.eat("mod")) return module_item(p);
  if (p.eat("use")) return use_item(p);
  if (p.eat("macro")) return macro_definition_item(p);
  macro_item(p);
}

}  // namespace qv::grammar
