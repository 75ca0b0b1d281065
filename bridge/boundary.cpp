#include "bridge/boundary.h"

#include <utility>
#include <vector>

#include "lib/derive.h"

namespace qv {

struct Expansion {
  TextArena arena;
  TokenStream tokens;
};

namespace {

std::size_t index(Origin origin) { return static_cast<std::size_t>(origin) - 1; }

// A group of the output, and what is known of it so far.
struct Group {
  std::size_t start;  // its Open token
  bool rewritten = false;
  bool respaced = false;
  bool holds_fragment = false;

  // The compiler honours the precedence of a macro fragment only if it has never been taken out of
  // its group. That matters more than an accidental joint, which the compiler reads either way.
  bool is_reusable() const { return !rewritten && (!respaced || holds_fragment); }

  void absorb(const Group& inner) {
    rewritten |= inner.rewritten;
    respaced |= inner.respaced;
    holds_fragment |= inner.holds_fragment;
  }
};

// Leaves an origin only on what can go back as the compiler's own token tree, and reduces each such
// group to its Open token.
void reuse_input_trees(TokenRange input, TokenStream& tokens) {
  std::vector<Group> groups = {{.start = 0}};  // the stream itself, then each group that is open
  Origin previous = Origin::Made;
  std::size_t written = 0;

  for (Token token : tokens) {
    groups.back().rewritten |=
        previous == Origin::Made || index(token.origin) != index(previous) + 1;
    groups.back().holds_fragment |= token.is_invisible();
    previous = token.origin;

    if (token.kind == TokenKind::Open) {
      groups.push_back({.start = written});
    } else if (token.kind == TokenKind::Close) {
      const Group group = groups.back();
      groups.pop_back();
      groups.back().absorb(group);
      if (group.is_reusable()) {
        written = group.start + 1;
        continue;
      }
      tokens[group.start].origin = token.origin = Origin::Made;
    } else if (token.origin != Origin::Made &&
               token.spacing != input[index(token.origin)].spacing) {
      groups.back().respaced = true;
      token.origin = Origin::Made;
    }
    tokens[written++] = token;
  }
  tokens.resize(written);
}

}  // namespace

Output qv_expand(const Token* input, std::size_t size) noexcept {
  try {
    Expansion expansion;
    expansion.tokens = qv_derive({input, size}, expansion.arena);
    reuse_input_trees({input, size}, expansion.tokens);
    auto* owner = new Expansion(std::move(expansion));
    return {owner->tokens.data(), owner->tokens.size(), owner};
  } catch (...) {
    return {};
  }
}

void qv_release(Expansion* owner) noexcept { delete owner; }

}  // namespace qv
