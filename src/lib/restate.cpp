#include "lib/restate.h"

#include <optional>
#include <utility>

#include "lib/attributes.h"
#include "lib/names.h"
#include "syntax/walk.h"

namespace qv {
namespace {

// What sets the source apart from `Self`.
struct Source {
  const GenericParam* own_lifetime;  // or null
  const TypeParams& params;
  TokenRange type;
};

// A piece of a bound, as it reads for `Self` and for the source.
struct Forms {
  TokenStream outer;
  TokenStream inner;
  bool lifetimes_differ = false;
  bool types_differ = false;
};

// Writes the type's own lifetime as `lifetime`. Unlike in a field's type, all others stay.
class RenameOwnLifetime : public Folder {
 public:
  RenameOwnLifetime(const Source& source, const Lifetime& lifetime)
      : source(source), lifetime_(lifetime) {}

  bool renamed_lifetime = false;

 protected:
  const Source& source;

 private:
  Lifetime fold_lifetime(const Lifetime& lifetime) override {
    const GenericParam* own = source.own_lifetime;
    if (!own || lifetime.name.text() != own->name->text()) return lifetime;
    renamed_lifetime = true;
    return lifetime_;
  }

  Lifetime lifetime_;
};

// Also replaces may-borrow parameters, the `T` of `T::Assoc` included, and spells out `Self`.
class RenameForSource final : public RenameOwnLifetime {
 public:
  explicit RenameForSource(const Source& source) : RenameOwnLifetime(source, kInnerLifetime) {}

  bool renamed_type = false;

 private:
  void fold_type_path(Node path, TokenStream& out) override {
    if (is_bare_ident(path.tokens(), "Self")) {
      renamed_lifetime |= source.own_lifetime != nullptr;
      renamed_type |= source.params.any_may_borrow;
      append(out, "$", source.type);
      return;
    }
    const std::size_t first = out.size();
    Folder::fold_type_path(path, out);
    if (const Token* replacement = source.params.env.replacement(out[first])) {
      out[first] = *replacement;
      renamed_type = true;
    }
  }
};

Forms forms_of(Node node, const Source& source) {
  RenameForSource for_source(source);
  TokenStream inner = for_source.fold(node);
  return {RenameOwnLifetime(source, kOuterLifetime).fold(node), std::move(inner),
          for_source.renamed_lifetime, for_source.renamed_type};
}

// `: A + B` for those of some bounds that are added, or nothing if none is.
class BoundWriter {
 public:
  explicit BoundWriter(const Bounds& bounds) : bounds_(bounds) {}

  void add(const Bound& bound, TokenRange form) {
    const Token separator = tokens_.empty() ? Token::punct(':', Spacing::Alone, bounds_.colon)
                                            : Token::punct('+', Spacing::Alone, plus_);
    append(tokens_, "$ $", separator, form);
    plus_ = bound.plus.value_or(Span::CallSite);
    if (bound.plus && &bound == &bounds_.list.back()) {
      tokens_.push_back(Token::punct('+', Spacing::Alone, plus_));
    }
  }

  TokenRange tokens() const { return tokens_; }

 private:
  const Bounds& bounds_;
  TokenStream tokens_;
  Span plus_ = Span::CallSite;  // the `+` after the bound that was added last
};

enum class Relaxed { Keep, Drop };

// Returns the bounds on `subject` that are stated for `Self`, and adds to `source_predicates` those
// that must be stated again.
TokenStream restate_bounds(const Forms& subject, const Bounds& bounds, Relaxed relaxed,
                           const Source& source, CommaList& source_predicates) {
  BoundWriter outer(bounds);
  BoundWriter inner(bounds);
  for (const Bound& bound : bounds.list) {
    const Forms forms = forms_of(bound.node, source);
    const bool lifetimes_differ = subject.lifetimes_differ || forms.lifetimes_differ;
    const bool types_differ = subject.types_differ || forms.types_differ;

    if (bound.kind == BoundKind::Relaxed) {
      if (relaxed == Relaxed::Keep) outer.add(bound, forms.outer);
    } else if (bound.kind != BoundKind::Trait || types_differ || !lifetimes_differ) {
      outer.add(bound, forms.outer);
      if (types_differ || lifetimes_differ) inner.add(bound, forms.inner);
    }
  }
  if (!inner.tokens().empty()) source_predicates.add("$ $", subject.inner, inner.tokens());
  return tokens("$", outer.tokens());
}

// The compiler knows the derive's attributes only on the definition itself.
TokenStream foreign_attributes(const GenericParam& param) {
  TokenStream out;
  for (const Attribute& attr : param.attrs) {
    const bool marks_param = param.kind == ParamKind::Type && is_word_attr(attr, "may_borrow");
    if (!marks_param && !is_bare_ident(attr.path, "quorvell")) append(out, "$", print(attr.node));
  }
  return out;
}

const GenericParam* find_lifetime(const Generics& generics) {
  for (const GenericParam& param : generics.params) {
    if (param.kind == ParamKind::Lifetime) return &param;
  }
  return nullptr;
}

}  // namespace

RestatedGenerics restate_generics(const Generics& generics, const TypeParams& params,
                                  TokenRange source_type) {
  const Source source = {find_lifetime(generics), params, source_type};
  RestatedGenerics out;
  CommaList source_predicates;

  const auto add_predicate = [&](Node subject_node, const Bounds& bounds) {
    if (bounds.list.empty()) return;
    const Forms subject = forms_of(subject_node, source);
    const TokenStream kept =
        restate_bounds(subject, bounds, Relaxed::Drop, source, source_predicates);
    if (!kept.empty()) out.predicates.add("$ $", subject.outer, kept);
  };

  if (source.own_lifetime) add_predicate(source.own_lifetime->head, source.own_lifetime->bounds);
  for (const GenericParam& param : params.impl_params) {
    const Token* replacement = params.env.replacement(*param.name);
    const Forms subject = {.outer = print(param.head),
                           .inner = {replacement ? *replacement : *param.name},
                           .types_differ = replacement != nullptr};
    out.params.add("$ $ $", foreign_attributes(param), subject.outer,
                   restate_bounds(subject, param.bounds, Relaxed::Keep, source, source_predicates));
  }
  for (const WherePredicate& predicate : generics.predicates) {
    add_predicate(predicate.subject, predicate.bounds);
  }
  out.predicates.add_all(source_predicates);
  return out;
}

}  // namespace qv
