// What generated code calls the trait and the two lifetimes, where a template cannot spell it.

#pragma once

#include <string_view>

#include "syntax/node.h"
#include "tokens/builder.h"

namespace qv {

inline TokenStream trait_path() { return tokens("quorvell :: QuorVell"); }

// The lifetime that `text`, a string literal such as "'qv", spells, at the call site.
constexpr Lifetime custom_lt(std::string_view text) {
  return {Token::punct('\'', Spacing::Joint), Token::ident(text.substr(1))};
}

inline constexpr Lifetime kOuterLifetime = custom_lt("'qv");        // of the value being built
inline constexpr Lifetime kInnerLifetime = custom_lt("'qv_inner");  // of the source

}  // namespace qv
