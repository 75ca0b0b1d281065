// Queries on attributes, which are all the configuration that the derive has.
//
// An attribute counts by its argument alone, whatever its name and its delimiters, and macro
// fragments in the argument are seen through.

#pragma once

#include <string_view>
#include <unordered_set>
#include <variant>

#include "syntax/definition.h"

namespace qv {

// Whether the whole argument of `attr` is the identifier `word`.
bool is_word_attr(const Attribute& attr, std::string_view word);

bool has_attr(const Attributes& attrs, std::string_view word);

using MayBorrowSet = std::unordered_set<std::string_view>;

// The names in every `may_borrow(A, B)` argument, or the span of the `#` of the first one whose
// group is not a list of identifiers.
std::variant<MayBorrowSet, Span> get_may_borrow_attr(const Attributes& attrs);

}  // namespace qv
