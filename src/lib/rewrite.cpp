/*
 * Rewrites a field's type through a folder that swaps every lifetime for a given one. The derived
 * folder also swaps may-borrow names: with `'qv_inner`, `&'a Foo<T>` becomes `&'qv_inner
 * Foo<TQVParamC>`.
 */
#include "lib/rewrite.h"

#include "syntax/walk.h"

namespace qv {
namespace {

class ReplaceLifetime : public Folder {
 public:
  explicit ReplaceLifetime(const Lifetime& lifetime) : lifetime_(lifetime) {}

 private:
  Lifetime fold_lifetime(const Lifetime& /*lifetime*/) override { return lifetime_; }

  Lifetime lifetime_;
};

class ReplaceLifetimeAndTy final : public ReplaceLifetime {
 public:
  ReplaceLifetimeAndTy(const Lifetime& lifetime, const TypeParamEnv& env)
      : ReplaceLifetime(lifetime), env_(env) {}

 private:
  void fold_type_path(Node path, TokenStream& out) override {
    // Only a path that is a single name can match. `T::Assoc` takes the default route, which still
    // replaces lifetimes inside its arguments.
    const Token* name = bare_ident(path.tokens());
    if (const Token* replacement = name ? env_.replacement(*name) : nullptr) {
      out.push_back(*replacement);
    } else {
      Folder::fold_type_path(path, out);
    }
  }

  const TypeParamEnv& env_;
};

}  // namespace

TokenStream replace_lifetime(Node type, const Lifetime& lifetime) {
  return ReplaceLifetime(lifetime).fold(type);
}

TokenStream replace_lifetime_and_type(Node type, const Lifetime& lifetime,
                                      const TypeParamEnv& env) {
  return ReplaceLifetimeAndTy(lifetime, env).fold(type);
}

}  // namespace qv
