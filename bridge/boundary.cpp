#include "bridge/boundary.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "lib/derive.h"

namespace qv {

struct Expansion {
  TextArena arena;
  TokenStream tokens;
};

namespace {

bool follows(const Token& token, Origin previous) {
  return previous != Origin::Made &&
         token.origin == Origin{static_cast<std::uint32_t>(previous) + 1};
}

// Leaves an origin only on what can go back as the compiler's own token tree, and reduces each
// unchanged group to its Open token. Such a group keeps what a rebuilt one would lose: the compiler
// honours the precedence of a macro fragment only if it has never been taken out of its group.
void reuse_input_trees(TokenStream& tokens) {
  struct OpenGroup {
    std::size_t read;
    std::size_t written;
  };
  std::vector<OpenGroup> groups;
  std::size_t unchanged_since = 0;  // from here on, the tokens are a run of the input
  Origin previous = Origin::Made;
  std::size_t written = 0;

  for (std::size_t read = 0; read < tokens.size(); ++read) {
    Token token = tokens[read];
    if (!follows(token, previous)) unchanged_since = read;
    previous = token.origin;

    if (token.kind == TokenKind::Open) groups.push_back({read, written});
    if (token.kind == TokenKind::Close) {
      const OpenGroup group = groups.back();
      groups.pop_back();
      if (unchanged_since <= group.read) {
        written = group.written + 1;
        continue;
      }
      tokens[group.written].origin = Origin::Made;
    }
    // Punctuation may have been given another spacing.
    if (token.kind == TokenKind::Punct || token.kind == TokenKind::Close)
      token.origin = Origin::Made;
    tokens[written++] = token;
  }
  tokens.resize(written);
}

}  // namespace

Output qv_expand(const Token* input, std::size_t size) noexcept {
  try {
    Expansion expansion;
    expansion.tokens = qv_derive({input, size}, expansion.arena);
    reuse_input_trees(expansion.tokens);
    auto* owner = new Expansion(std::move(expansion));
    return {owner->tokens.data(), owner->tokens.size(), owner};
  } catch (...) {
    return {};
  }
}

void qv_release(Expansion* owner) noexcept { delete owner; }

}  // namespace qv
