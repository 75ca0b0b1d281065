// The type parameters of the input, each with the name that replaces it in the source type if it
// may borrow. Names are compared by their text alone, so `r#T` is not `T`.

#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "tokens/token.h"

namespace qv {

class TypeParamEnv {
 public:
  // A later parameter of the same name wins.
  void declare(const Token& name, std::optional<Token> replacement) {
    params_.insert_or_assign(name.text(), replacement);
  }

  bool contains(const Token& name) const { return params_.contains(name.text()); }

  // Null unless `name` is a may-borrow parameter.
  const Token* replacement(const Token& name) const {
    const auto found = params_.find(name.text());
    return found != params_.end() && found->second ? &*found->second : nullptr;
  }

  bool any_may_borrow() const {
    for (const auto& [name, replacement] : params_) {
      if (replacement) return true;
    }
    return false;
  }

 private:
  std::unordered_map<std::string_view, std::optional<Token>> params_;
};

}  // namespace qv
