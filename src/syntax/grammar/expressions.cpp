// Expressions, statements and blocks.
//
// Nothing asks how operands are grouped, so an expression is read as a flat chain of prefixes,
// operands, suffixes and binary operators, in a loop.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

// Where an expression stands, which decides where it ends.
enum class Place {
  Anywhere,
  BeforeBlock,  // `if here { … }`: a brace starts the block, not a struct literal
  MatchArm,     // an expression that starts with a block ends with it
  Statement,    // likewise, and a macro in braces counts as a block
};

// How an expression ends, which decides whether it needs a `;` or `,` after it.
enum class Ending { Open, BracedMacro, Closed };

bool is_complete(Ending ending, Place place) {
  if (ending == Ending::BracedMacro) return place == Place::Statement;
  return ending == Ending::Closed && (place == Place::Statement || place == Place::MatchArm);
}

// Where one begins another, the longer comes first.
constexpr std::string_view kBinaryOperators[] = {
    "<<=", ">>=", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "+=", "-=", "*=", "/=", "%=",
    "^=",  "&=",  "|=", "<",  ">",  "=",  "+",  "-",  "*",  "/",  "%",  "^",  "&",  "|"};

// What an expression may start with, other than a path, a literal, a label or a group.
constexpr std::string_view kExpressionStarts[] = {
    "-",    "!",     "*",     "&",      "|",        "..",     "..=",  "#",
    "_",    "async", "break", "const",  "continue", "for",    "if",   "let",
    "loop", "match", "move",  "return", "try",      "unsafe", "while"};

Ending chain(Parser& p, Place place);
Ending statement(Parser& p, Place place);

// Whether an operand that may be left out, as after `..` or `break`, is there.
bool at_expression(const Parser& p, Place place) {
  if (p.at("{")) return place != Place::BeforeBlock;
  if (p.peek().kind == TokenKind::Open || at_path(p) || at_literal(p) || at_lifetime(p))
    return true;
  for (const std::string_view start : kExpressionStarts) {
    if (p.at(start)) return true;
  }
  return false;
}

// condition { … }
void condition_and_block(Parser& p) {
  chain(p, Place::BeforeBlock);
  block(p);
}

// if a { … } else if b { … } else { … }
void if_expression(Parser& p) {
  while (p.eat("if")) {
    condition_and_block(p);
    if (!p.eat("else")) return;
  }
  block(p);
}

// for pattern in values { … }
void for_expression(Parser& p) {
  p.expect("for");
  pattern(p);
  p.expect("in");
  condition_and_block(p);
}

// #[attr] pattern if guard => value,
void match_arm(Parser& p) {
  outer_attributes(p);
  pattern(p);
  if (p.eat("if")) expression(p);
  p.expect("=>");
  if (is_complete(chain(p, Place::MatchArm), Place::MatchArm) || p.at("}")) {
    p.eat(",");
  } else {
    p.expect(",");
  }
}

// match value { arms }
void match_expression(Parser& p) {
  p.expect("match");
  chain(p, Place::BeforeBlock);
  delimited(p, "{", "}", [](Parser& p) {
    inner_attributes(p);
    while (p.before("}")) match_arm(p);
  });
}

// 'label: loop { … }, while a { … }, unsafe { … }, if …, match …, { … }
bool opt_block_expression(Parser& p) {
  const bool labelled = at_lifetime(p);
  if (labelled) {
    lifetime(p);
    p.expect(":");
  }

  if (p.at("if")) {
    if_expression(p);
  } else if (p.at("match")) {
    match_expression(p);
  } else if (p.at("for")) {
    for_expression(p);
  } else if (p.eat("while")) {
    condition_and_block(p);
  } else if (p.eat("loop") || p.eat("unsafe") || p.eat("const") || p.eat("try") || p.at("{") ||
             labelled) {
    block(p);
  } else {
    return false;
  }
  return true;
}

// [a, b], [a; n]
void array_expression(Parser& p) {
  comma_list(p, "[", "]", [](Parser& p) {
    expression(p);
    if (p.eat(";")) expression(p);
  });
}

// async move |pattern: T| -> R { … }, async move { … }
void closure_or_async_block(Parser& p, Place place) {
  const bool is_async = p.eat("async");
  p.eat("move");
  if (is_async && at_block(p)) return block(p);

  comma_list(p, "|", "|", [](Parser& p) {
    outer_attributes(p);
    pattern_without_alternatives(p);
    if (p.eat(":")) type(p);
  });
  if (p.eat("->")) {
    type(p);
    block(p);
  } else {
    chain(p, place == Place::BeforeBlock ? place : Place::Anywhere);
  }
}

// #[attr] name: value, 0: value, name, ..base, ..
void field_initializer(Parser& p) {
  outer_attributes(p);
  if (p.at("..")) return expression(p);
  if (at_literal(p)) {
    literal(p);
  } else {
    name(p);
  }
  if (p.eat(":")) expression(p);
}

// What may follow a path: !(tokens), { fields }
Ending path_suffix(Parser& p, Place place) {
  if (opt_macro_arguments(p)) {
    return p.previous().symbol == '}' ? Ending::BracedMacro : Ending::Open;
  }
  if (p.at("{") && place != Place::BeforeBlock) comma_list(p, "{", "}", field_initializer);
  return Ending::Open;
}

// $path, $expr, $literal, $block; at the start of a statement also $stmt, $item
Ending fragment_operand(Parser& p, Place place) {
  if (opt_path_fragment(p)) return path_suffix(p, place);
  Ending ending = Ending::Open;
  p.fragment([&](Parser&) { ending = statement(p, Place::Anywhere); });
  return ending == Ending::Closed ? ending : Ending::Open;
}

// An expression without operators around it.
Ending operand(Parser& p, Place place) {
  if (opt_block_expression(p)) return Ending::Closed;
  if (p.at_fragment()) return fragment_operand(p, place);
  if (at_path(p)) {
    qualified_path(p, PathStyle::Value);
    return path_suffix(p, place);
  }

  if (at_literal(p)) {
    literal(p);
  } else if (p.at("(")) {
    comma_list(p, "(", ")", expression);
  } else if (p.at("[")) {
    array_expression(p);
  } else if (p.at("|") || p.at("move") || p.at("async")) {
    closure_or_async_block(p, place);
  } else if (p.eat("return")) {
    if (at_expression(p, Place::Anywhere)) expression(p);
  } else if (p.eat("break")) {
    opt_lifetime(p);
    if (at_expression(p, place)) expression(p);
  } else if (p.eat("continue")) {
    opt_lifetime(p);
  } else if (!p.eat("_")) {
    p.fail("an expression");
  }
  return Ending::Open;
}

// -, !, *, &mut, &raw const, let pattern =
bool opt_prefix(Parser& p) {
  outer_attributes(p);
  if (p.eat("&")) {
    const bool is_raw = (p.at("const", 1) || p.at("mut", 1)) && p.eat("raw");
    if (!p.eat("mut") && is_raw) p.expect("const");
    return true;
  }
  if (p.eat("let")) {
    pattern(p);
    p.expect("=");
    return true;
  }
  return p.eat("-") || p.eat("!") || p.eat("*");
}

// After a dot: 0, await, field, method::<T>
void member(Parser& p) {
  // In `pair.0. field` the second dot is part of a float literal.
  while (at_literal(p)) {
    literal(p);
    if (!p.previous().text().ends_with('.')) return;
  }
  if (p.eat("await")) return;
  name(p);
  if (p.eat("::")) generic_arguments(p);
}

// ?, .member, (arguments), [index], as T
bool opt_suffix(Parser& p) {
  if (p.eat(".")) {
    member(p);
  } else if (p.at("(")) {
    comma_list(p, "(", ")", expression);
  } else if (p.at("[")) {
    delimited(p, "[", "]", expression);
  } else if (p.eat("as")) {
    type_without_bounds(p);
  } else {
    return p.eat("?");
  }
  return true;
}

// +, &&, <<=; a range operator is left to be read as a prefix, since its end is optional
bool opt_binary_operator(Parser& p) {
  if (p.peek().kind != TokenKind::Punct) return false;
  for (const std::string_view spelling : kBinaryOperators) {
    if (p.eat(spelling)) return true;
  }
  return p.at("..") || p.at("..=");
}

// -&a, ..a, ..
Ending prefixed_operand(Parser& p, Place place) {
  for (bool bare = true;; bare = false) {
    if (p.eat("..") || p.eat("..=")) {
      if (!at_expression(p, place)) return Ending::Open;
    } else if (!opt_prefix(p)) {
      const Ending ending = operand(p, place);
      return bare ? ending : Ending::Open;
    }
  }
}

// -a.b() + c as T
Ending chain(Parser& p, Place place) {
  const Parser::Nesting nesting(p);
  Ending ending = prefixed_operand(p, place);
  if (is_complete(ending, place) && !p.at(".") && !p.at("?")) return ending;

  for (;; ending = Ending::Open) {
    if (opt_binary_operator(p)) {
      prefixed_operand(p, place);
    } else if (!opt_suffix(p)) {
      return ending;
    }
  }
}

// let pattern: T = value else { … };
void let_statement(Parser& p) {
  p.expect("let");
  pattern(p);
  if (p.eat(":")) type(p);
  if (p.eat("=")) expression(p);
  if (p.eat("else")) block(p);
  if (!p.peek().is_invisible()) p.expect(";");  // a `$stmt` may leave it out
}

// ;, #[attr] let …;, an item, expression;, expression
Ending statement(Parser& p, Place place) {
  outer_attributes(p);
  if (p.at("let")) {
    let_statement(p);
  } else if (at_item(p)) {
    item(p);
  } else if (!p.eat(";")) {
    const Ending ending = chain(p, place);
    if (!p.eat(";")) return ending;
  }
  return Ending::Closed;
}

// A statement with the `;` that it needs, unless it is the last of its block.
void terminated_statement(Parser& p) {
  if (statement(p, Place::Statement) == Ending::Open && !p.at("}")) p.expect(";");
}

// #[attr] statement, #[attr] $stmt
void block_statement(Parser& p) {
  outer_attributes(p);
  if (!p.at_fragment()) return terminated_statement(p);
  if (!p.try_guess(Parser::Guess::Operand, terminated_statement)) {
    fragment_operand(p, Place::BeforeBlock);
  }
}

}  // namespace

void expression(Parser& p) { chain(p, Place::Anywhere); }

// -1, N, { N + 1 }, $expr
void const_argument(Parser& p) {
  p.eat("-");
  operand(p, Place::BeforeBlock);
}

bool at_block(const Parser& p, std::size_t ahead) {
  return p.at("{", ahead + p.fragment_depth(ahead));
}

// { #![attr] statements }, $block
void block(Parser& p) {
  if (p.at_fragment()) return p.fragment(block);
  delimited(p, "{", "}", [](Parser& p) {
    inner_attributes(p);
    while (p.before("}")) block_statement(p);
  });
}

}  // namespace qv::grammar
