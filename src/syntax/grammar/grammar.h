// The grammar of Rust, editions 2018 to 2024: the productions that its areas share. It has all of
// stable Rust, and of nightly Rust the long-standing forms such as `try` and `default fn`.
//
// A function is one production, and its comment is the syntax it reads; `$t` is a macro fragment.
// A production either consumes a token or fails, unless its name begins with `opt_` or it reads a
// list. The compiler has checked the input already, so rules that decide nothing about how tokens
// are read, such as precedence, are not enforced.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/definition.h"
#include "syntax/parser.h"

namespace qv::grammar {

// open contents close
template <class Production>
void delimited(Parser& p, std::string_view open, std::string_view close, Production contents) {
  const Parser::Nesting nesting(p);
  p.expect(open);
  contents(p);
  p.expect(close);
}

// open element, element, close
template <class Production>
void comma_list(Parser& p, std::string_view open, std::string_view close, Production element) {
  delimited(p, open, close, [&](Parser&) {
    while (p.before(close)) {
      element(p);
      if (p.before(close) && !p.eat(",")) p.fail(std::string("`,` or `").append(close).append("`"));
    }
  });
}

// terminals.cpp
bool at_name(const Parser& p, std::size_t ahead = 0);
const Token& name(Parser& p);
bool at_lifetime(const Parser& p, std::size_t ahead = 0);
bool at_lone_lifetime(const Parser& p);
const Token& lifetime(Parser& p);
void opt_lifetime(Parser& p);
bool at_literal(const Parser& p);
void literal(Parser& p);
bool at_token_group(const Parser& p, std::size_t ahead = 0);
bool opt_macro_arguments(Parser& p);

// attributes.cpp
Attributes outer_attributes(Parser& p);
void inner_attributes(Parser& p);
bool at_visibility(const Parser& p);
void opt_visibility(Parser& p);

// paths.cpp
enum class PathStyle {
  Module,    // a::b
  Value,     // a::<T>::b
  Fragment,  // a<T>::b, which a `$p:path` may be even where it names a value
  Type,      // a<T>::b or Fn(T) -> U
};
bool at_path(const Parser& p);
void path(Parser& p, PathStyle style);
void qualified_path(Parser& p, PathStyle style);
bool opt_path_fragment(Parser& p);
void generic_arguments(Parser& p);

// types.cpp
void type(Parser& p);
void type_without_bounds(Parser& p);
void generic_argument(Parser& p);
void opt_abi(Parser& p);
void signature(Parser& p);

// generics.cpp
Bound bound(Parser& p);
std::vector<Bound> bound_list(Parser& p);
Bounds opt_bounds(Parser& p);
void opt_binder(Parser& p);
Generics opt_generics(Parser& p);
std::vector<WherePredicate> opt_where_clause(Parser& p);

// patterns.cpp
void pattern(Parser& p);
void pattern_without_alternatives(Parser& p);

// expressions.cpp
void expression(Parser& p);
void const_argument(Parser& p);
bool at_block(const Parser& p, std::size_t ahead = 0);
void block(Parser& p);

// definitions.cpp
bool at_definition(const Parser& p);
DeriveInput definition(Parser& p);

// items.cpp
bool at_item(const Parser& p);
void item(Parser& p);

}  // namespace qv::grammar
