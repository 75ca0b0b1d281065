/*
 * Pulls the derive's settings out of attribute arguments. `get_may_borrow_attr` strips invisible
 * delimiters from each argument, passes over those not shaped like `may_borrow(…)`, and pools the
 * names of the rest in one set, giving up at the first malformed list.
 */
#include "lib/attributes.h"

#include "syntax/keywords.h"

namespace qv {
namespace {

TokenStream without_invisible(TokenRange tokens) {
  TokenStream visible;
  for (const Token& token : tokens) {
    if (!token.is_invisible()) visible.push_back(token);
  }
  return visible;
}

// may_borrow(…)
bool is_may_borrow_list(TokenRange argument) {
  return argument.size() >= 3 && argument.front().is_ident("may_borrow") &&
         first_tree_size(argument.subspan(1)) == argument.size() - 1;
}

// A, B,
bool read_names(TokenRange list, MayBorrowSet& names) {
  // Names sit at even positions and commas at odd ones, so a trailing comma and an empty list both
  // pass.
  for (std::size_t i = 0; i < list.size(); i += 2) {
    if (!is_identifier(list[i])) return false;
    if (i + 1 < list.size() && list[i + 1].symbol != ',') return false;
    names.insert(list[i].text());
  }
  return true;
}

}  // namespace

bool is_word_attr(const Attribute& attr, std::string_view word) {
  return is_bare_ident(attr.argument, word);
}

bool has_attr(const Attributes& attrs, std::string_view word) {
  for (const Attribute& attr : attrs) {
    if (is_word_attr(attr, word)) return true;
  }
  return false;
}

std::variant<MayBorrowSet, Span> get_may_borrow_attr(const Attributes& attrs) {
  MayBorrowSet names;
  for (const Attribute& attr : attrs) {
    const TokenStream argument = without_invisible(attr.argument);
    if (!is_may_borrow_list(argument)) continue;
    // `may_borrow(A, B)` is six tokens, so this takes three from index 2: `A , B`. The shape check
    // guarantees at least three, so the subtraction cannot wrap.
    const TokenRange list = TokenRange(argument).subspan(2, argument.size() - 3);
    if (!read_names(list, names)) return attr.node.tokens().front().span;
  }
  return names;
}

}  // namespace qv
