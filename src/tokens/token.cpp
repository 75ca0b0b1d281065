/*
 * Measures token trees and finds lone identifiers without copying a token.
 */
#include "tokens/token.h"

namespace qv {

// `( a ) b` gives 3, a leading word 1 and an empty range 0. The range must not begin with a Close
// token.
std::size_t first_tree_size(TokenRange tokens) {
  std::size_t size = 0;
  std::size_t depth = 0;
  for (const Token& token : tokens) {
    ++size;
    if (token.kind == TokenKind::Open) ++depth;
    if (token.kind == TokenKind::Close) --depth;
    if (depth == 0) break;
  }
  return size;
}

// Each end is trimmed by itself, so the result may be unbalanced when only one end has a
// delimiter.
TokenRange trim_invisible(TokenRange tokens) {
  while (!tokens.empty() && tokens.front().is_invisible()) tokens = tokens.subspan(1);
  while (!tokens.empty() && tokens.back().is_invisible()) tokens = tokens.first(tokens.size() - 1);
  return tokens;
}

const Token* bare_ident(TokenRange tokens) {
  tokens = trim_invisible(tokens);
  return tokens.size() == 1 && tokens.front().kind == TokenKind::Ident ? tokens.data() : nullptr;
}

bool is_bare_ident(TokenRange tokens, std::string_view name) {
  const Token* ident = bare_ident(tokens);
  return ident && ident->text() == name;
}

}  // namespace qv
