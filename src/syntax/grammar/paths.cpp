// Paths. Whether one is a type path is for the caller to say.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

bool at_segment(const Parser& p, std::size_t ahead = 0) {
  return at_name(p, ahead) || p.at("Self", ahead) || p.at("self", ahead) || p.at("super", ahead) ||
         p.at("crate", ahead) || p.at("$crate", ahead);
}

// a, a::<T>, a<T>, Fn(T) -> U
void segment(Parser& p, PathStyle style) {
  if (!at_segment(p)) p.fail("an identifier");
  p.bump();
  if (style == PathStyle::Module) return;

  const bool turbofish = p.at("::") && (p.at("<", 2) || p.at("(", 2)) && p.eat("::");
  if (p.at("<") && (turbofish || style != PathStyle::Value)) {
    generic_arguments(p);
  } else if (p.at("(") && style == PathStyle::Type) {
    signature(p);
  }
}

// a::b::c, but not the `::` of `a::*` or `a::{b, c}`
void segments(Parser& p, PathStyle style) {
  do {
    segment(p, style);
  } while (!p.at("*", 2) && !p.at("{", 2) && p.eat("::"));
}

}  // namespace

bool at_path(const Parser& p) { return at_segment(p) || p.at("::") || p.at("<"); }

// ::a::b, $path
void path(Parser& p, PathStyle style) {
  if (p.at_fragment()) {
    if (style != PathStyle::Type) style = PathStyle::Fragment;
    return p.fragment([&](Parser&) { path(p, style); });
  }
  p.eat("::");
  segments(p, style);
}

// <T as Trait>::a::b, <T>::a::b, or a plain path
void qualified_path(Parser& p, PathStyle style) {
  if (!p.at("<")) return path(p, style);
  delimited(p, "<", ">", [](Parser& p) {
    type(p);
    if (p.eat("as")) path(p, PathStyle::Type);
  });
  p.expect("::");
  segments(p, style);
}

// $path, where a fragment of another kind could stand as well
bool opt_path_fragment(Parser& p) {
  return p.try_guess(Parser::Guess::Path, [](Parser& p) { path(p, PathStyle::Fragment); });
}

// <'a, T, 3, Item = U>
void generic_arguments(Parser& p) { comma_list(p, "<", ">", generic_argument); }

}  // namespace qv::grammar
