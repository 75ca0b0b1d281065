/*
 * Restates each declared bound for `Self`, for the source, or for both. `FindDifference` measures
 * how far a subject or bound changes between the two, and `restate_bounds` uses that to sort the
 * bounds into two lists. Two folders then write them out: `RenameOwnLifetime` for `Self` and
 * `RenameForSource` for the source. Bounds of `Self` on a parameter stay inline with it, while the
 * others become where predicates.
 */
#include "lib/restate.h"

#include "lib/attributes.h"
#include "lib/names.h"
#include "syntax/keywords.h"
#include "syntax/walk.h"

namespace qv {
namespace {

// How far something reads differently for the source than for `Self`.
enum class Difference { None, LifetimeAlone, Types };

// Relies on the enumerators being declared from least to greatest difference.
Difference wider(Difference a, Difference b) { return a > b ? a : b; }

struct Source {
  const TypeParams& params;
  TokenRange type;
  Difference from_self;

  // Unlike in a field's type, `'static` and binder lifetimes stay as they are.
  bool is_own(const Lifetime& lifetime) const {
    return params.lifetime && unraw(lifetime.name) == unraw(*params.lifetime->name);
  }

  // Unlike in a field's type, the `T` of `T::Assoc` is replaced too.
  const Token* replacement_in(Node path) const {
    return params.env.replacement(path.tokens().front());
  }
};

bool is_self(Node path) { return is_bare_ident(path.tokens(), "Self"); }

class FindDifference final : public Visitor {
 public:
  explicit FindDifference(const Source& source) : source_(source) {}

  // Callable only on a temporary, because `found_` accumulates and a second use would start from
  // the first one's result.
  Difference in(Node node) && {
    visit(node);
    return found_;
  }

 private:
  void visit_lifetime(const Lifetime& lifetime) override {
    if (source_.is_own(lifetime)) found_ = wider(found_, Difference::LifetimeAlone);
  }

  void visit_type_path(Node path) override {
    // `Self` spells none of the type's arguments, so it counts for whatever they would differ by.
    if (is_self(path)) found_ = wider(found_, source_.from_self);
    if (source_.replacement_in(path)) found_ = Difference::Types;
    // Goes on into the generic arguments, so that the `T` in `Vec<T>` is found too.
    Visitor::visit_type_path(path);
  }

  const Source& source_;
  Difference found_ = Difference::None;
};

// Writes the type's own lifetime as `lifetime`, which is all that the form for `Self` needs.
class RenameOwnLifetime : public Folder {
 public:
  RenameOwnLifetime(const Source& source, const Lifetime& lifetime)
      : source_(source), lifetime_(lifetime) {}

 protected:
  const Source& source() const { return source_; }

 private:
  Lifetime fold_lifetime(const Lifetime& lifetime) override {
    return source_.is_own(lifetime) ? lifetime_ : lifetime;
  }

  const Source& source_;
  Lifetime lifetime_;
};

class RenameForSource final : public RenameOwnLifetime {
 public:
  explicit RenameForSource(const Source& source) : RenameOwnLifetime(source, kInnerLifetime) {}

 private:
  void fold_type_path(Node path, TokenStream& out) override {
    // In the impl `Self` means the value being built, so the source has to be spelled out.
    if (is_self(path)) return append(out, "$", source().type);
    const std::size_t first = out.size();
    Folder::fold_type_path(path, out);
    // The folded path begins at `first`, so only its leading name is swapped: `T::Item` becomes
    // `TQVParamC::Item`.
    if (const Token* replacement = source().replacement_in(path)) out[first] = *replacement;
  }
};

// `: A + B` for those of `declared` that are `kept`, or nothing if none is.
TokenStream write_bounds(const Bounds& declared, const std::vector<const Bound*>& kept,
                         Folder&& folder) {
  TokenStream out;
  Token separator = Token::punct(':', Spacing::Alone, declared.colon);
  for (const Bound* bound : kept) {
    append(out, "$ $", separator, folder.fold(bound->node));
    // Each `+` takes its span from the bound before it. If `B` is dropped from `A + B + C`, the
    // one after `A` joins `A` to `C`.
    separator = Token::punct('+', Spacing::Alone, bound->plus.value_or(Span::CallSite));
    // Keeps a trailing `+`, as in `T: A +`, provided that the last declared bound is itself kept.
    if (bound->plus && bound == &declared.list.back()) out.push_back(separator);
  }
  return out;
}

enum class Relaxed { Keep, Drop };

struct RestatedBounds {
  TokenStream for_self;
  TokenStream for_source;
};

// `subject` is the difference in the type or lifetime that the bounds are on.
RestatedBounds restate_bounds(Difference subject, const Bounds& bounds, Relaxed relaxed,
                              const Source& source) {
  std::vector<const Bound*> for_self;
  std::vector<const Bound*> for_source;
  for (const Bound& bound : bounds.list) {
    if (bound.kind == BoundKind::Relaxed) {
      if (relaxed == Relaxed::Keep) for_self.push_back(&bound);
      continue;
    }
    const Difference difference = wider(subject, FindDifference(source).in(bound.node));
    // With a `T` that cannot borrow, `T: Tr<'a>` would give `T: Tr<'qv>` and `T: Tr<'qv_inner>`,
    // so it is left out. `T: 'a` is not a trait bound and is stated both ways. If `T` may borrow,
    // the subjects differ as well and both forms of `T: Tr<'a>` stay.
    const bool is_ambiguous =
        bound.kind == BoundKind::Trait && difference == Difference::LifetimeAlone;
    if (is_ambiguous) continue;
    for_self.push_back(&bound);
    // With no difference the second form would only repeat the first.
    if (difference != Difference::None) for_source.push_back(&bound);
  }
  return {write_bounds(bounds, for_self, RenameOwnLifetime(source, kOuterLifetime)),
          write_bounds(bounds, for_source, RenameForSource(source))};
}

// The compiler knows the derive's attributes only on the definition itself.
TokenStream foreign_attributes(const GenericParam& param) {
  TokenStream out;
  for (const Attribute& attr : param.attrs) {
    // Other attributes are passed on to the impl's parameter.
    const bool marks_param = param.kind == ParamKind::Type && is_word_attr(attr, "may_borrow");
    if (!marks_param && !is_bare_ident(attr.path, "quorvell")) append(out, "$", print(attr.node));
  }
  return out;
}

Difference source_from_self(const TypeParams& params) {
  // Tested first because replaced parameters outrank a lifetime that changes as well.
  if (params.env.any_may_borrow()) return Difference::Types;
  return params.lifetime ? Difference::LifetimeAlone : Difference::None;
}

}  // namespace

RestatedGenerics restate_generics(const TypeParams& params,
                                  const std::vector<WherePredicate>& where_clause,
                                  TokenRange source_type) {
  const Source source = {params, source_type, source_from_self(params)};
  RestatedGenerics out;
  CommaList source_predicates;

  const auto add_predicate = [&](Node subject, const Bounds& bounds) {
    const auto [for_self, for_source] =
        restate_bounds(FindDifference(source).in(subject), bounds, Relaxed::Drop, source);
    if (!for_self.empty()) {
      out.predicates.add("$ $", RenameOwnLifetime(source, kOuterLifetime).fold(subject), for_self);
    }
    if (!for_source.empty()) {
      source_predicates.add("$ $", RenameForSource(source).fold(subject), for_source);
    }
  };

  // The lifetime is not among `impl_params`, so its inline bounds move to the where clause: `'a:
  // 'static` becomes `'qv: 'static` and `'qv_inner: 'static`.
  if (params.lifetime) add_predicate(params.lifetime->head, params.lifetime->bounds);
  for (const GenericParam& param : params.impl_params) {
    const Token* replacement = params.env.replacement(*param.name);
    // A plain `T: Clone` is stated once. If `T` may borrow, `TQVParamC: Clone` is added as a
    // predicate.
    const auto [for_self, for_source] = restate_bounds(
        replacement ? Difference::Types : Difference::None, param.bounds, Relaxed::Keep, source);
    out.params.add("$ $ $", foreign_attributes(param), print(param.head), for_self);
    if (!for_source.empty()) {
      source_predicates.add("$ $", replacement ? *replacement : *param.name, for_source);
    }
  }
  for (const auto& [subject, bounds] : where_clause) add_predicate(subject, bounds);
  out.predicates.add_all(source_predicates);
  return out;
}

}  // namespace qv
