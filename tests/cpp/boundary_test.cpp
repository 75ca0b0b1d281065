// What crosses the C boundary on the way back.

#include "bridge/boundary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/cpp/heap.h"
#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

TEST(Boundary, UnchangedTreesGoBackAsTheCompilersOwn) {
  // A field's type, and the tokens of it that the shim need not make. A reused group is one token.
  const std::pair<std::string, std::string> cases[] = {
      {"(&'a $crate::A, [u8; (1)], ())", "& $crate :: A , [ , ("},
      {"&'a [A<B<C>>]", "& A < B < C >"},
      {"&'a [A<B<C>>; «1 + 1» * 2]", "& ["},
  };
  for (const auto& [type, reused] : cases) {
    const std::string source = "struct S<'a>(" + type + ");";
    const TokenStream input = lex(source);
    const Output output = qv_expand(input.data(), input.size());
    TokenStream own(output.tokens, output.tokens + output.size);
    qv_release(output.owner);
    std::erase_if(own, [](const Token& token) {
      return token.origin == Origin::Made || token.is_ident("S");
    });
    EXPECT_EQ(render(own), std::string(reused).append(" ").append(reused)) << source;
  }
}

TEST(Boundary, RunningOutOfMemoryAnywhereIsReportedAndLeaksNothing) {
  const TokenStream input = lex("struct S<'a, #[q(may_borrow)] T: A>(&'a [T; «1»]) where T: 'a;");
  std::size_t failures = 0;
  for (bool succeeded = false; !succeeded;) {
    heap = {.allocations_left = failures};
    const Output output = qv_expand(input.data(), input.size());
    succeeded = output.owner != nullptr;
    qv_release(output.owner);
    ASSERT_EQ(std::exchange(heap, {}).live_bytes, 0) << "after " << failures << " allocations";
    if (!succeeded) ++failures;
  }
  EXPECT_GT(failures, 0U);
}

}  // namespace
}  // namespace qv::test
