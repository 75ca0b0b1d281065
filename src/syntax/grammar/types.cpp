// Types and generic arguments: the only place where type paths are noted.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

// Whether a `+` continues the type. After `&`, `as` or `->` it belongs to something outside.
enum class Plus { Continues, Ends };

// &'a mut T
void reference_type(Parser& p) {
  p.expect("&");
  opt_lifetime(p);
  p.eat("mut");
  type_without_bounds(p);
}

// *const T, *mut T
void pointer_type(Parser& p) {
  p.expect("*");
  if (!p.eat("const") && !p.eat("mut")) p.fail("`const` or `mut`");
  type_without_bounds(p);
}

// [T], [T; N]
void slice_or_array_type(Parser& p) {
  delimited(p, "[", "]", [](Parser& p) {
    type(p);
    if (p.eat(";")) expression(p);
  });
}

bool at_function_pointer(const Parser& p) { return p.at("fn") || p.at("unsafe") || p.at("extern"); }

// unsafe extern "C" fn(A) -> R
void function_pointer_type(Parser& p) {
  p.eat("unsafe");
  opt_abi(p);
  p.expect("fn");
  signature(p);
}

// A + B + 'a
void object_bounds(Parser& p, Plus plus) {
  bound(p);
  if (plus == Plus::Continues && p.eat("+")) bound_list(p);
}

// a::B<T>, (A, B), $type; or with a suffix, m!(tokens), Trait + 'a
void path_like_type(Parser& p, Plus plus) {
  const Parser::Position start = p.position();
  if (p.at("(")) {
    comma_list(p, "(", ")", type);
  } else if (p.at_fragment()) {
    p.fragment(type);
  } else if (at_path(p)) {
    qualified_path(p, PathStyle::Type);
    p.note(NodeKind::TypePath, start);
  } else {
    p.fail("a type");
  }

  if (opt_macro_arguments(p)) {
    p.retract_type_path(start);
  } else if (plus == Plus::Continues && p.eat("+")) {
    p.retract_type_path(start);
    bound_list(p);
  }
}

void any_type(Parser& p, Plus plus) {
  const Parser::Nesting nesting(p);
  if (p.eat("!") || p.eat("_")) return;
  if (p.at("&")) return reference_type(p);
  if (p.at("*")) return pointer_type(p);
  if (p.at("[")) return slice_or_array_type(p);
  if (p.eat("dyn") || p.eat("impl")) return object_bounds(p, plus);

  // Edition 2018 still allows a trait object without `dyn`.
  const bool is_object = p.at("for") || (at_lifetime(p) && !at_lone_lifetime(p));
  opt_binder(p);
  if (at_function_pointer(p)) return function_pointer_type(p);
  if (is_object) return object_bounds(p, plus);
  path_like_type(p, plus);
}

// A bare name is taken for a type. Only in a fragment may the block be unsafe or labelled.
bool at_const_argument(const Parser& p) {
  const std::size_t first = p.fragment_depth();
  return at_literal(p) || p.at("-", first) || at_block(p) ||
         (p.at("unsafe", first) && at_block(p, first + 1)) ||
         (at_lifetime(p, first) && p.at(":", p.after(2)));
}

// T, 3, -1, { N + 1 }
void type_or_const(Parser& p) { at_const_argument(p) ? const_argument(p) : type(p); }

}  // namespace

void type(Parser& p) { any_type(p, Plus::Continues); }

void type_without_bounds(Parser& p) { any_type(p, Plus::Ends); }

// 'a, T, 3, Item<'a> = T, N = 3, Item: Bound
void generic_argument(Parser& p) {
  if (at_lone_lifetime(p)) return opt_lifetime(p);

  const Parser::Position start = p.position();
  type_or_const(p);
  if (p.at("=") || p.at(":")) p.retract_type_path(start);
  if (p.eat("=")) {
    type_or_const(p);
  } else {
    opt_bounds(p);
  }
}

// extern "C"
void opt_abi(Parser& p) {
  if (p.eat("extern") && at_literal(p)) literal(p);
}

// (A, #[attr] name: B, ...) -> R
void signature(Parser& p) {
  comma_list(p, "(", ")", [](Parser& p) {
    outer_attributes(p);
    // The name may be a `$pat`.
    if (p.peek(p.fragment_depth()).kind == TokenKind::Ident && p.at(":", p.after(1))) {
      pattern_without_alternatives(p);
      p.expect(":");
    }
    if (!p.eat("...")) type(p);
  });
  if (p.eat("->")) type_without_bounds(p);
}

}  // namespace qv::grammar
