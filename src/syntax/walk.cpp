/*
 * Hands each noted node to the hook for its kind, either to read it or to print it, perhaps
 * changed. By default a type path is walked in turn, so an override that does not do so hides
 * whatever is nested in it.
 */
#include "syntax/walk.h"

namespace qv {

void Visitor::visit(Node node) {
  node.for_each_part(
      [&](Node child) {
        if (child.kind() == NodeKind::Lifetime) {
          visit_lifetime(Lifetime::of(child));
        } else {
          visit_type_path(child);
        }
      },
      [](const Token&) {});
}

TokenStream Folder::fold(Node node) {
  TokenStream out;
  // Exact if nothing is rewritten; a longer result just grows the stream.
  out.reserve(node.tokens().size());
  fold_parts(node, out);
  return out;
}

void Folder::fold_parts(Node node, TokenStream& out) {
  node.for_each_part(
      [&](Node child) {
        if (child.kind() == NodeKind::Lifetime) {
          const Lifetime lifetime = fold_lifetime(Lifetime::of(child));
          out.push_back(lifetime.apostrophe);
          out.push_back(lifetime.name);
        } else {
          fold_type_path(child, out);
        }
      },
      [&](const Token& token) { out.push_back(token); });
}

}  // namespace qv
