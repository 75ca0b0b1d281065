// Names, lifetimes, literals and the tokens that the grammar leaves unread.

#include "syntax/grammar/grammar.h"
#include "syntax/keywords.h"

namespace qv::grammar {

bool at_name(const Parser& p, std::size_t ahead) {
  return is_identifier(p.peek(ahead)) && !p.at("$crate", ahead);
}

// x, r#type
const Token& name(Parser& p) {
  if (!at_name(p)) p.fail("an identifier");
  return p.bump();
}

bool at_lifetime(const Parser& p, std::size_t ahead) {
  if (p.at_fragment(ahead)) {
    // A fragment that merely starts with a lifetime is a labelled expression.
    if (p.peek(ahead + 3).kind != TokenKind::Close) return false;
    ++ahead;
  }
  return p.at("'", ahead) && p.peek(ahead + 1).kind == TokenKind::Ident;
}

// A lifetime that does not start the trait object `'a + Trait`.
bool at_lone_lifetime(const Parser& p) { return at_lifetime(p) && !p.at("+", p.after(2)); }

// 'a, $lifetime
const Token& lifetime(Parser& p) {
  if (!at_lifetime(p)) p.fail("a lifetime");
  const bool in_fragment = p.at_fragment();
  if (in_fragment) p.bump();
  const Parser::Position start = p.position();
  p.bump();
  const Token& word = p.bump();
  p.note(NodeKind::Lifetime, start);
  if (in_fragment) p.bump();
  return word;
}

void opt_lifetime(Parser& p) {
  if (at_lifetime(p)) lifetime(p);
}

bool at_literal(const Parser& p) {
  const Token& token = p.peek(p.fragment_depth());
  return token.kind == TokenKind::Literal || token.is_ident("true") || token.is_ident("false");
}

// 1, "text", true, $literal
void literal(Parser& p) {
  if (p.at_fragment()) return p.fragment(literal);
  if (!at_literal(p)) p.fail("a literal");
  p.bump();
}

bool at_token_group(const Parser& p, std::size_t ahead) {
  return p.peek(ahead).kind == TokenKind::Open && !p.at_fragment(ahead);
}

// !(tokens), ![tokens], !{tokens}
bool opt_macro_arguments(Parser& p) {
  if (!p.at("!") || !at_token_group(p, 1)) return false;
  p.expect("!");
  p.skip_group();
  return true;
}

}  // namespace qv::grammar
