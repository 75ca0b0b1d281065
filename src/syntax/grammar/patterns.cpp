// Patterns. Their paths name values, but the generic arguments in them are types.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

bool eat_range_operator(Parser& p) { return p.eat("..") || p.eat("..=") || p.eat("..."); }

bool at_range_bound(const Parser& p) {
  return p.at("-") || p.at_fragment() || at_literal(p) || at_path(p);
}

// -1, 'a', a::MAX, $expr
void range_bound(Parser& p) {
  if (p.eat("-") || (!p.at_fragment() && at_literal(p))) return literal(p);
  if (opt_path_fragment(p)) return;
  if (p.at_fragment()) return p.fragment(pattern);
  qualified_path(p, PathStyle::Value);
}

// #[attr] name: pattern, 0: pattern, ref mut name, ..
void field_pattern(Parser& p) {
  outer_attributes(p);
  if (p.at(":", 1) && (at_name(p) || at_literal(p))) {
    p.bump();
    p.expect(":");
  }
  pattern(p);
}

// 1, 1..=9, .., A::B(patterns), A::B { fields }, m!(tokens), name @ pattern, $pat
void value_pattern(Parser& p) {
  if (at_range_bound(p)) {
    range_bound(p);
  } else if (!p.at("..") && !p.at("..=")) {
    p.fail("a pattern");
  }

  if (eat_range_operator(p)) {
    if (at_range_bound(p)) range_bound(p);
  } else if (p.at("(")) {
    comma_list(p, "(", ")", pattern);
  } else if (p.at("{")) {
    comma_list(p, "{", "}", field_pattern);
  } else if (p.eat("@")) {
    pattern_without_alternatives(p);
  } else {
    opt_macro_arguments(p);
  }
}

}  // namespace

// | A | B
void pattern(Parser& p) {
  p.eat("|");
  do {
    pattern_without_alternatives(p);
  } while (p.eat("|"));
}

// &mut _, (A, B), [A, ..], ref mut name
void pattern_without_alternatives(Parser& p) {
  const Parser::Nesting nesting(p);
  while (p.eat("&") || p.eat("box")) p.eat("mut");
  if (p.eat("_")) return;
  if (p.at("(")) return comma_list(p, "(", ")", pattern);
  if (p.at("[")) return comma_list(p, "[", "]", pattern);
  p.eat("ref");
  p.eat("mut");
  value_pattern(p);
}

}  // namespace qv::grammar
