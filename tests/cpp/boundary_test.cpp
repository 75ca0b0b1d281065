// What crosses the C boundary on the way back.

#include "bridge/boundary.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/cpp/heap.h"
#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

TEST(Boundary, WordsAndUnchangedGroupsGoBackAsTheCompilersOwn) {
  const TokenStream input = lex("struct S<'a>((&'a $crate::A, [u8; (1)], ()));");
  const Output output = qv_expand(input.data(), input.size());
  TokenStream own(output.tokens, output.tokens + output.size);
  std::erase_if(own, [](const Token& token) { return token.origin == Origin::Made; });

  // The tuple has a new lifetime in it and is made anew; the groups inside it are not.
  EXPECT_EQ(render(own, Spans::Shown),
            repeat("S@8 ", 5) + "$crate@19 A@27 [@30 (@41 $crate@19 A@27 [@30 (@41");
  qv_release(output.owner);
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
