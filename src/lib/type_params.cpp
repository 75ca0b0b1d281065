/*
 * Sorts the declared parameters: lifetimes are counted and left out, while type and const
 * parameters are copied in order. A type parameter that may borrow also gets edited bounds and a
 * replacement name in `env`.
 */
#include "lib/type_params.h"

#include <optional>
#include <string>

#include "syntax/keywords.h"

namespace qv {
namespace {

bool is_maybe_sized(const Bound& bound) {
  return bound.kind == BoundKind::Relaxed && is_bare_ident(bound.trait_path, "Sized");
}

std::vector<Bound> reversed_without_maybe_sized(const std::vector<Bound>& bounds) {
  std::vector<Bound> kept;
  for (std::size_t i = bounds.size(); i-- > 0;) {
    // `A + ?Sized + B` comes out as `B + A`. Each kept bound is given a `+`, and the last then
    // loses its own.
    if (is_maybe_sized(bounds[i])) continue;
    kept.push_back(bounds[i]);
    kept.back().plus = Span::CallSite;
  }
  if (!kept.empty()) kept.back().plus.reset();
  return kept;
}

// `T` becomes `TQVParamC`, and `r#type` becomes `typeQVParamC`.
Token replacement_for(const Token& name, TextArena& arena) {
  // The arena keeps the text because the string built here is a temporary, while the token lives
  // on.
  return Token::ident(arena.keep(std::string(unraw(name)).append("QVParamC")), name.span);
}

}  // namespace

TypeParams type_params(const Generics& generics, const MayBorrowSet& may_borrow, TextArena& arena) {
  TypeParams out;
  for (const GenericParam& declared : generics.params) {
    if (declared.kind == ParamKind::Lifetime) {
      ++out.lifetime_count;
      // Points into `generics`, which must outlive the result. With several lifetimes the last one
      // wins.
      out.lifetime = &declared;
      continue;
    }
    GenericParam& param = out.impl_params.emplace_back(declared);
    out.param_names.add("$", *param.name);
    if (param.kind == ParamKind::Const) continue;

    std::optional<Token> replacement;
    if (has_attr(param.attrs, "may_borrow") || may_borrow.contains(param.name->text())) {
      param.bounds.list = reversed_without_maybe_sized(param.bounds.list);
      replacement = replacement_for(*param.name, arena);
    }
    out.env.declare(*param.name, replacement);
  }
  return out;
}

}  // namespace qv
