/*
 * Takes one definition from tokens to an implementation. Parsing comes first, then the variants
 * are bound, the `may_borrow` lists read and the parameters sorted, and the result decides which
 * of the two writers runs. The first step to fail ends the work with a compile error in place of
 * the implementation.
 */
#include "lib/derive.h"

#include <variant>

#include "lib/attributes.h"
#include "lib/implementations.h"
#include "lib/type_params.h"
#include "syntax/parse.h"
#include "syntax/variants.h"
#include "tokens/error.h"

namespace qv {
namespace {

constexpr const char* kMalformedMayBorrow =
    "#[quorvell(may_borrow)] on the struct takes in a comma separated list of type parameters, "
    "like so: `#[quorvell(may_borrow(A, B, C, D)]`";

constexpr const char* kMultipleLifetimes =
    "derive(QuorVell) cannot have multiple lifetime parameters";

}  // namespace

TokenStream qv_derive(TokenRange input, TextArena& arena) {
  Parser parser(input);
  const DeriveInput definition = parse_derive_input(parser);
  // `definition` is used only once the parser is known to have no error.
  if (parser.error()) return to_compile_error(*parser.error(), arena);
  return qv_derive_impl(definition, arena);
}

// The order of the checks decides which error is reported when several apply.
TokenStream qv_derive_impl(const DeriveInput& input, TextArena& arena) {
  const auto variants = bind_variants(input, arena);
  if (const auto* error = std::get_if<Error>(&variants)) return to_compile_error(*error, arena);

  const auto may_borrow = get_may_borrow_attr(input.attrs);
  if (const auto* span = std::get_if<Span>(&may_borrow)) {
    return to_compile_error({kMalformedMayBorrow, *span}, arena);
  }

  const TypeParams params = type_params(input.generics, std::get<MayBorrowSet>(may_borrow), arena);
  // `S<T>` ends here. If its `T` may borrow, it goes on to `borrowing_impl` although it has no
  // lifetime.
  if (params.lifetime_count == 0 && !params.env.any_may_borrow()) {
    return copy_or_clone_impl(input, std::get<VariantList>(variants), params);
  }
  // `TypeParams` has room for one lifetime only, so `borrowing_impl` relies on this check.
  if (params.lifetime_count > 1) {
    return to_compile_error({kMultipleLifetimes, input.generics.open}, arena);
  }
  return borrowing_impl(input, std::get<VariantList>(variants), params);
}

}  // namespace qv
