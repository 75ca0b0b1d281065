#include "syntax/keywords.h"

#include <string_view>

namespace qv {
namespace {

constexpr std::string_view kReserved[] = {
    "_",        "abstract", "as",     "async",    "await", "become", "box",    "break",  "const",
    "continue", "crate",    "do",     "dyn",      "else",  "enum",   "extern", "false",  "final",
    "fn",       "for",      "if",     "impl",     "in",    "let",    "loop",   "macro",  "match",
    "mod",      "move",     "mut",    "override", "priv",  "pub",    "ref",    "return", "Self",
    "self",     "static",   "struct", "super",    "trait", "true",   "try",    "type",   "typeof",
    "unsafe",   "unsized",  "use",    "virtual",  "where", "while",  "yield"};

}  // namespace

bool is_identifier(const Token& token) {
  if (token.kind != TokenKind::Ident) return false;
  const std::string_view text = token.text();
  for (const std::string_view word : kReserved) {
    // The first letter settles nearly every comparison without a call.
    if (word.size() == text.size() && word.front() == text.front() && word == text) return false;
  }
  return true;
}

}  // namespace qv
