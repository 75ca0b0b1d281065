// A struct, enum or union definition: the few things that a derive reads by name.
//
// All of it views the input's tokens and the Parser's notes, and lives no longer than they do.
// Visibilities, defaults and discriminants are checked but not kept.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "syntax/node.h"
#include "tokens/token.h"

namespace qv {

// `#[path]`, `#[path = value]` or `#[path(argument)]`, the last with any delimiter.
struct Attribute {
  Node node;
  TokenRange path;
  TokenRange argument;  // empty unless in the last form
};

using Attributes = std::vector<Attribute>;

enum class BoundKind : std::uint8_t {
  Trait,    // for<'a> Trait<'a>
  Relaxed,  // ?Sized
  Other,    // 'a, use<'a, T>
};

struct Bound {
  BoundKind kind = BoundKind::Trait;
  Node node;
  TokenRange trait_path;
  std::optional<Span> plus;  // the `+` after it
};

// `: Clone + 'a`
struct Bounds {
  Span colon = Span::CallSite;
  std::vector<Bound> list;
};

enum class ParamKind : std::uint8_t { Lifetime, Type, Const };

struct GenericParam {
  ParamKind kind = ParamKind::Type;
  Attributes attrs;
  const Token* name = nullptr;  // of a lifetime, without the apostrophe
  Node head;                    // `'a`, `T` or `const N: usize`
  Bounds bounds;
};

struct WherePredicate {
  Node subject;  // `'a`, `T` or `for<'b> &'b T`
  Bounds bounds;
};

struct Generics {
  Span open = Span::CallSite;  // the `<`
  std::vector<GenericParam> params;
  std::vector<WherePredicate> predicates;
};

struct Field {
  Span start = Span::CallSite;
  Attributes attrs;
  const Token* name = nullptr;  // null in a tuple
  Node type;
};

enum class FieldStyle : std::uint8_t { Unit, Tuple, Named };

struct Variant {
  const Token* name = nullptr;  // null for the body of a struct or union
  FieldStyle style = FieldStyle::Unit;
  std::vector<Field> fields;
};

enum class DefinitionKind : std::uint8_t { Struct, Enum, Union };

struct DeriveInput {
  DefinitionKind kind = DefinitionKind::Struct;
  TokenRange tokens;
  Attributes attrs;
  const Token* name = nullptr;
  Generics generics;
  std::vector<Variant> variants;  // exactly one, unless this is an enum
};

}  // namespace qv
