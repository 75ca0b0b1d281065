/*
 * Tells names from reserved words by comparing a token's whole text with a fixed list, and strips
 * the raw prefix from a name.
 */
#include "syntax/keywords.h"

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
  // `r#type` passes because its prefix is part of the text compared. Sizes are compared first, so
  // `front` is not called on an empty text.
  for (const std::string_view word : kReserved) {
    // The first letter settles nearly every comparison without a call.
    if (word.size() == text.size() && word.front() == text.front() && word == text) return false;
  }
  return true;
}

// The result views the text of `name`: `r#type` gives `type`.
std::string_view unraw(const Token& name) {
  return name.text().substr(name.text().starts_with("r#") ? 2 : 0);
}

}  // namespace qv
