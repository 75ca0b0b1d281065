// Generic parameters, bounds and where-clauses.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

// Reads generic parameters, bounds and where-clauses at the parser's cursor and returns what it
// found. Parameters and where-predicates both leave what follows their colon to opt_bounds, which
// gathers bounds joined by `+` for as long as at_bound sees one start. A where-clause takes a
// separate call, since other syntax may stand before it, and storing its predicates is up to the
// caller.
bool at_bound(const Parser& p) {
  return at_lifetime(p) || (at_path(p) && !p.at("<")) || (p.at_fragment() && !at_block(p)) ||
         p.at("(") || p.at("?") || p.at("for") || p.at("use");
}

// for<'a> ?Trait<'a>
void trait_bound(Parser& p, Bound& out) {
  opt_binder(p);
  if (p.eat("?")) out.kind = BoundKind::Relaxed;
  const Parser::Position start = p.position();
  path(p, PathStyle::Type);
  out.trait_path = p.since(start).tokens();
}

// 'a, T, Self
void capture(Parser& p) {
  if (at_lifetime(p)) {
    lifetime(p);
  } else {
    path(p, PathStyle::Module);
  }
}

// #[attr] 'a: 'b, T: Bound = Default, const N: usize = 3
GenericParam generic_param(Parser& p) {
  GenericParam param;
  param.attrs = outer_attributes(p);

  const Parser::Position start = p.position();
  if (at_lifetime(p)) {
    param.kind = ParamKind::Lifetime;
    param.name = &lifetime(p);
  } else if (p.eat("const")) {
    param.kind = ParamKind::Const;
    param.name = &name(p);
    p.expect(":");
    type(p);
  } else {
    param.name = &name(p);
  }
  // The head stops before bounds and default: `T` for `T: A = B`, but `const N: usize` for `const
  // N: usize = 3`.
  param.head = p.since(start);

  if (param.kind != ParamKind::Const) param.bounds = opt_bounds(p);
  if (param.kind == ParamKind::Type && p.eat("=")) type(p);
  // A full expression would take the closing `>` for an operator, so only one operand is read.
  if (param.kind == ParamKind::Const && p.eat("=")) const_argument(p);
  return param;
}

// 'a: 'b, for<'a> &'a T: Bound
WherePredicate where_predicate(Parser& p) {
  const Parser::Position start = p.position();
  if (at_lone_lifetime(p)) {
    lifetime(p);
  } else {
    opt_binder(p);
    type(p);
  }
  const Node subject = p.since(start);
  // opt_bounds accepts a missing colon, so it is required here but left for that call to consume.
  if (!p.at(":")) p.fail("`:`");
  return {subject, opt_bounds(p)};
}

}  // namespace

// 'a, use<'a, T>, Trait, (Trait)
Bound bound(Parser& p) {
  Bound out;
  const Parser::Position start = p.position();
  if (at_lifetime(p)) {
    out.kind = BoundKind::Other;
    lifetime(p);
  } else if (p.eat("use")) {
    out.kind = BoundKind::Other;
    comma_list(p, "<", ">", capture);
  } else if (p.at("(")) {
    delimited(p, "(", ")", [&](Parser&) { trait_bound(p, out); });
  } else {
    trait_bound(p, out);
  }
  out.node = p.since(start);
  return out;
}

// A + B + 'a +
std::vector<Bound> bound_list(Parser& p) {
  std::vector<Bound> list;
  // Testing before each bound allows an empty list, as in `T:`, and a trailing `+`.
  while (at_bound(p)) {
    list.push_back(bound(p));
    if (!p.eat("+")) break;
    list.back().plus = p.previous().span;
  }
  return list;
}

// : A + B
Bounds opt_bounds(Parser& p) {
  if (!p.eat(":")) return {};
  // Braces evaluate left to right, so the colon's span is taken before bound_list moves the
  // cursor.
  return {p.previous().span, bound_list(p)};
}

// for<'a, 'b>
void opt_binder(Parser& p) {
  if (p.eat("for")) comma_list(p, "<", ">", generic_param);
}

// <'a, T, const N: usize>
Generics opt_generics(Parser& p) {
  Generics generics;
  if (!p.at("<")) return generics;
  generics.open = p.peek().span;
  comma_list(p, "<", ">", [&](Parser&) { generics.params.push_back(generic_param(p)); });
  return generics;
}

// where T: A, 'a: 'b,
std::vector<WherePredicate> opt_where_clause(Parser& p) {
  std::vector<WherePredicate> predicates;
  if (!p.eat("where")) return predicates;
  // Tested before each predicate, so an empty `where` or a trailing comma is accepted.
  while (!at_block(p) && !p.at(";") && !p.at("=")) {
    predicates.push_back(where_predicate(p));
    if (!p.eat(",")) break;
  }
  return predicates;
}

}  // namespace qv::grammar
