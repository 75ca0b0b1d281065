// The read-only walk, the rewriting walk and the printer.
//
// Both walks reach every lifetime and every type path of a node, however deep, and nothing in the
// arguments of a macro or an attribute. They know no scopes.

#pragma once

#include "syntax/node.h"
#include "tokens/token.h"

namespace qv {

class Visitor {
 public:
  virtual ~Visitor() = default;

  // Visits what is inside `node`.
  void visit(Node node);

 protected:
  virtual void visit_lifetime(const Lifetime& /*lifetime*/) {}
  virtual void visit_type_path(Node path) { visit(path); }
};

// A rewritten node is only ever printed, so a folder prints as it goes and leaves the tree alone.
class Folder {
 public:
  virtual ~Folder() = default;

  TokenStream fold(Node node);

 protected:
  virtual Lifetime fold_lifetime(const Lifetime& lifetime) { return lifetime; }
  virtual void fold_type_path(Node path, TokenStream& out) { fold_parts(path, out); }

 private:
  void fold_parts(Node node, TokenStream& out);
};

// The tokens of `node`, with punctuation joined only where it forms one operator.
inline TokenStream print(Node node) { return Folder().fold(node); }

}  // namespace qv
