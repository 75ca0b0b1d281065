// Tokens: small values in flat arrays, which cross to and from the compiler as they are.
//
// A group is an Open token, its contents and a Close token, and every stream is balanced. A token
// owns no text: it views the input, a string literal or a TextArena.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

// A source location with its hygiene: a handle into the bridge's table of input tokens.
enum class Span : std::uint32_t { CallSite = 0 };

// The span that is located at `location` but resolves names as the call site does.
constexpr Span call_site_located_at(Span location) {
  constexpr std::uint32_t kCallSiteHygiene = 1U << 31;
  return Span{static_cast<std::uint32_t>(location) | kCallSiteHygiene};
}

// Where a token stood in the input, counted from 1.
enum class Origin : std::uint32_t { Made = 0 };

enum class TokenKind : std::uint8_t { Ident, Literal, Punct, Open, Close };

// Whether punctuation is joined to the token after it.
enum class Spacing : std::uint8_t { Alone, Joint };

// The symbol of the delimiters that a declarative macro puts around a fragment such as `$t:ty`.
inline constexpr char kInvisible = ' ';

struct Token {
  const char* text_data = nullptr;  // Ident, with its `r#`, and Literal
  std::uint32_t text_size = 0;
  Span span = Span::CallSite;  // both delimiters have the span of the whole group
  Origin origin = Origin::Made;
  TokenKind kind;
  char symbol = '\0';  // Punct, Open and Close
  Spacing spacing = Spacing::Alone;

  static constexpr Token with_text(TokenKind kind, std::string_view text, Span span) {
    return {.text_data = text.data(),
            .text_size = static_cast<std::uint32_t>(text.size()),
            .span = span,
            .kind = kind};
  }
  static constexpr Token ident(std::string_view text, Span span = Span::CallSite) {
    return with_text(TokenKind::Ident, text, span);
  }
  // The only literal that is ever made. Its text is its value: the compiler adds the quotes.
  static constexpr Token string(std::string_view value, Span span) {
    return with_text(TokenKind::Literal, value, span);
  }
  static constexpr Token punct(char symbol, Spacing spacing, Span span = Span::CallSite) {
    return {.span = span, .kind = TokenKind::Punct, .symbol = symbol, .spacing = spacing};
  }

  constexpr std::string_view text() const { return {text_data, text_size}; }
  constexpr bool is_ident(std::string_view name) const {
    return kind == TokenKind::Ident && text() == name;
  }
  constexpr bool is_invisible() const { return symbol == kInvisible; }
};

using TokenStream = std::vector<Token>;
using TokenRange = std::span<const Token>;

// The number of tokens in the first token tree of `tokens`: one, or a whole group.
std::size_t first_tree_size(TokenRange tokens);

// `tokens` without the invisible delimiters at its two ends.
TokenRange trim_invisible(TokenRange tokens);

// The identifier that `tokens` consists of, invisible delimiters aside, or null.
const Token* bare_ident(TokenRange tokens);

// Whether `tokens` consists of the identifier `name`, invisible delimiters aside.
bool is_bare_ident(TokenRange tokens, std::string_view name);

}  // namespace qv
