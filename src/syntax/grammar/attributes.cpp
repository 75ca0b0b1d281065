// What may stand before a declaration: attributes and a visibility.

#include "syntax/grammar/grammar.h"

namespace qv::grammar {
namespace {

// path, path = value, path(tokens), unsafe(tokens), $meta
void meta(Parser& p, Attribute& attr) {
  const Parser::Position start = p.position();
  if (!opt_path_fragment(p)) {
    if (p.at_fragment()) return p.fragment([&](Parser&) { meta(p, attr); });
    if (!p.eat("unsafe")) path(p, PathStyle::Module);
  }
  attr.path = p.since(start).tokens();

  if (at_token_group(p)) {
    attr.argument = p.skip_group();
  } else if (p.eat("=")) {
    expression(p);
  }
}

// [meta]
Attribute bracketed_meta(Parser& p) {
  Attribute attr;
  delimited(p, "[", "]", [&](Parser&) { meta(p, attr); });
  return attr;
}

// Whether the fragment at the cursor holds a visibility, perhaps an empty one, and no more.
bool at_visibility_fragment(const Parser& p) {
  const std::size_t depth = p.fragment_depth();
  std::size_t size = 0;
  if (p.at("pub", depth)) {
    ++size;
    if (p.at("(", depth + 1)) size += first_tree_size(p.rest().subspan(depth + 1));
  }
  return p.after(size) == size + 2 * depth;
}

}  // namespace

// #[meta] #[meta]
Attributes outer_attributes(Parser& p) {
  Attributes attrs;
  for (Parser::Position start = p.position(); p.eat("#"); start = p.position()) {
    attrs.push_back(bracketed_meta(p));
    attrs.back().node = p.since(start);
  }
  return attrs;
}

// #![meta] #![meta]
void inner_attributes(Parser& p) {
  while (p.at("#") && p.at("!", 1)) {
    p.expect("#");
    p.expect("!");
    bracketed_meta(p);
  }
}

bool at_visibility(const Parser& p) {
  return p.at_fragment() ? at_visibility_fragment(p) : p.at("pub");
}

// pub, pub(crate), pub(in a::b), $vis
void opt_visibility(Parser& p) {
  if (!at_visibility(p)) return;
  if (p.at_fragment()) return p.fragment(opt_visibility);
  p.expect("pub");

  // Any other parentheses are the type of a tuple field: `pub (crate::A, B)`.
  const bool is_scope = p.at("crate", 1) || p.at("self", 1) || p.at("super", 1);
  if (p.at("(") && (p.at("in", 1) || (is_scope && p.at(")", 2)))) {
    delimited(p, "(", ")", [](Parser& p) {
      p.eat("in");
      path(p, PathStyle::Module);
    });
  }
}

}  // namespace qv::grammar
