// Writes tokens from a template that reads as the Rust it stands for:
//
//   tokens("$ . clone ( )", binding)
//
// Blanks separate the items of a template. An item is a word, a lifetime, a delimiter, an operator
// whose characters are joined, or `$`, which stands for the next argument. What a template spells
// out has the call-site span; arguments keep their own.

#pragma once

#include <initializer_list>
#include <string_view>

#include "tokens/token.h"

namespace qv {

namespace builder {

inline TokenRange argument(TokenRange tokens) { return tokens; }
inline TokenRange argument(const Token& token) { return {&token, 1}; }

void expand(TokenStream& out, std::string_view pattern,
            std::initializer_list<TokenRange> arguments);

}  // namespace builder

// `pattern` is a string literal, which the tokens view. No argument may view `out`.
template <class... Arguments>
void append(TokenStream& out, std::string_view pattern, const Arguments&... arguments) {
  builder::expand(out, pattern, {builder::argument(arguments)...});
}

template <class... Arguments>
TokenStream tokens(std::string_view pattern, const Arguments&... arguments) {
  TokenStream out;
  append(out, pattern, arguments...);
  return out;
}

// A list of token runs, to be written with commas.
class CommaList {
 public:
  template <class... Arguments>
  void add(std::string_view pattern, const Arguments&... arguments) {
    append(tokens_, pattern, arguments...);
    tokens_.push_back(Token::punct(',', Spacing::Alone));
  }

  void add_all(const CommaList& other) { append(tokens_, "$", other.tokens_); }

  // `a, b,`
  TokenRange terminated() const { return tokens_; }

  // `a, b`
  TokenRange separated() const {
    return tokens_.empty() ? TokenRange() : terminated().first(tokens_.size() - 1);
  }

 private:
  TokenStream tokens_;
};

}  // namespace qv
