#include "visitor.h"

#include "syntax/walk.h"

namespace qv {
namespace {

class TypeVisitor final : public Visitor {
 public:
  explicit TypeVisitor(const TypeParamEnv& env) : env_(env) {}

  TypeFacts facts() const { return facts_; }

 private:
  void visit_lifetime(const Lifetime& lifetime) override {
    if (lifetime.name.text() != "static") facts_.borrows = true;
  }

  void visit_type_path(Node path) override {
    const Token* name = bare_ident(path.tokens());
    if (name && env_.contains(*name)) {
      facts_.mentions_param = true;
      if (env_.replacement(*name)) facts_.borrows = true;
    }
    Visitor::visit_type_path(path);
  }

  const TypeParamEnv& env_;
  TypeFacts facts_;
};

}  // namespace

TypeFacts check_type_for_parameters(Node type, const TypeParamEnv& env) {
  TypeVisitor visitor(env);
  visitor.visit(type);
  return visitor.facts();
}

}  // namespace qv
