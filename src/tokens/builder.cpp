/*
 * Turns a template into tokens in one pass: `$` copies the next argument, and any other item is
 * spelled out according to its first character.
 */
#include "tokens/builder.h"

namespace qv::builder {
namespace {

constexpr bool starts_word(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void spell(TokenStream& out, std::string_view item) {
  const char first = item.front();
  if (starts_word(first)) {
    out.push_back(Token::ident(item));
  } else if (first == '\'') {
    out.push_back(Token::punct(first, Spacing::Joint));
    out.push_back(Token::ident(item.substr(1)));
  } else if (first == '(' || first == '{') {
    out.push_back({.kind = TokenKind::Open, .symbol = first});
  } else if (first == ')' || first == '}') {
    out.push_back({.kind = TokenKind::Close, .symbol = first});
  } else {
    for (const char symbol : item) out.push_back(Token::punct(symbol, Spacing::Joint));
    // The loop joined every character to its successor. The last must stand alone, or `::` would
    // run into the punctuation after it.
    out.back().spacing = Spacing::Alone;
  }
}

}  // namespace

void expand(TokenStream& out, std::string_view pattern,
            std::initializer_list<TokenRange> arguments) {
  // Grow once for the whole template, and never by less than double.
  std::size_t needed = out.size() + pattern.size();
  // The pattern's length is bound enough for its own items: `clone` makes one token of five
  // characters, `::` two of two.
  for (const TokenRange tokens : arguments) needed += tokens.size();
  if (needed > out.capacity()) out.reserve(needed + out.size());

  const TokenRange* next = arguments.begin();
  // Items are parted by exactly one blank, as a second would give `spell` an empty item.
  for (std::size_t start = 0, end = 0; start < pattern.size(); start = ++end) {
    while (end < pattern.size() && pattern[end] != ' ') ++end;
    if (pattern[start] == '$') {
      // The arguments must be as many as the `$` items, since `next` is not checked.
      out.insert(out.end(), next->begin(), next->end());
      ++next;
    } else {
      spell(out, pattern.substr(start, end - start));
    }
  }
}

}  // namespace qv::builder
