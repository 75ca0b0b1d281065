// The syntax tree below a definition: one shape of node, laid over the input's tokens.
//
// The grammar recognises all of Rust but keeps only what some caller asks about, as one Note for
// each token. A node is a view of a run of tokens with their notes; its children are the nodes that
// start inside it. No two noted nodes start at the same token.

#pragma once

#include <cstdint>

#include "tokens/token.h"

namespace qv {

enum class NodeKind : std::uint8_t {
  Other,     // any stretch of syntax: a type, a bound, an attribute
  Lifetime,  // `'a`, also as a label
  TypePath,  // a type written as a path: not the path of a trait, a value, a pattern or a macro
};

// What the parser learnt about one token.
struct Note {
  std::uint32_t node_size = 0;  // the tokens in the node that starts here, or 0 if none does
  NodeKind node_kind = NodeKind::Other;
  bool ends_operator = false;  // so any joint after it, as in `Vec<Vec<T>>`, is an accident
};

class Node {
 public:
  Node() = default;
  Node(NodeKind kind, TokenRange tokens, const Note* notes)
      : tokens_(tokens), notes_(notes), kind_(kind) {}

  NodeKind kind() const { return kind_; }

  // The tokens as the input has them.
  TokenRange tokens() const { return tokens_; }

  // Passes each child to `on_child` and each token between them, spaced as it prints, to
  // `on_token`, in source order. Every walk is built on this, so all have the same reach.
  template <class OnChild, class OnToken>
  void for_each_part(OnChild on_child, OnToken on_token) const {
    for (std::size_t i = 0; i < tokens_.size();) {
      const Note& note = notes_[i];
      const bool is_this_node = i == 0 && kind_ != NodeKind::Other;
      if (note.node_size > 0 && !is_this_node) {
        on_child(Node(note.node_kind, tokens_.subspan(i, note.node_size), &note));
        i += note.node_size;
      } else {
        Token token = tokens_[i++];
        if (note.ends_operator) token.spacing = Spacing::Alone;
        on_token(token);
      }
    }
  }

 private:
  TokenRange tokens_;
  const Note* notes_ = nullptr;
  NodeKind kind_ = NodeKind::Other;
};

struct Lifetime {
  Token apostrophe;
  Token name;

  // `node` is of the kind Lifetime.
  static Lifetime of(Node node) { return {node.tokens()[0], node.tokens()[1]}; }
};

}  // namespace qv
