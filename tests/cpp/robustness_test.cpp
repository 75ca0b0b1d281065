// No input and no circumstance takes the compiler down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

using testing::StartsWith;

// A field's type: `start open open … core … close close end`.
struct Nest {
  const char* start;
  const char* open;
  const char* core;
  const char* close;
  const char* end;

  std::string expand_at(std::size_t depth) const {
    return expand(std::string("struct S<'a, #[q(may_borrow)] T>(&'a ") + start +
                  repeat(open, depth) + core + repeat(close, depth) + end + ");");
  }
};

TEST(Depth, OrdinaryNestingExpandsAndAbsurdNestingIsOneError) {
  const Nest nests[] = {
      {"", "&", "T", "", ""},
      {"", "Option<", "T", ">", ""},
      {"", "(", "T", ")", ""},
      {"", "«", "T", "»", ""},
      {"", "fn() -> ", "T", "", ""},
      {"", "<", "T", ">::X", ""},
      {"", "A<B: ", "C", ">", ""},
      {"dyn ", "for<U: ", "A", "> A", ""},
      {"", "[u8; size_of::<", "T", ">()]", ""},
      {"[u8; ", "«f::<{", "1", "}>()»", "]"},
      {"[u8; ", "(", "1", ")", "]"},
      {"[u8; ", "{", "1", "}", "]"},
      {"[u8; ", "«", "1", " + 1»", "]"},
      {"[u8; ", "|| return ", "1", "", "]"},
      {"[u8; ", "if ", "x", " {}", "]"},
      {"[u8; { let ", "x @ ", "_", "", "; }]"},
      {"[u8; { ", "mod m { ", "", "}", "}]"},
      {"[u8; { use ", "{", "x", "}", "; }]"},
  };
  for (const Nest& nest : nests) {
    EXPECT_THAT(nest.expand_at(256), StartsWith("impl")) << nest.open;
    EXPECT_EQ(nest.expand_at(100'000),
              ":: core :: compile_error ! { \"this definition is nested too deeply\" }")
        << nest.open;
  }
}

TEST(Depth, ChainsAndUnreadGroupsHaveNoLimit) {
  const Nest chains[] = {
      {"[u8; ", "1 + ", "1", "", "]"},
      {"[u8; ", "&", "x", ".f()", "]"},
      {"[u8; ", "if x {} else ", "{}", "", "]"},
      {"m!", "(", "", ")", ""},
  };
  for (const Nest& chain : chains) {
    EXPECT_THAT(chain.expand_at(100'000).substr(0, 99), StartsWith("impl")) << chain.open;
  }
}

// Each level is guessed wrongly, which shows only after all the levels inside it have been read.
TEST(Depth, WrongGuessesDoNotTakeExponentialTime) {
  EXPECT_THAT((Nest{"[u8; {", "«f::<{", "1", "}>()» 1", "}]"}.expand_at(100)), StartsWith("impl"));
}

TEST(Threads, CallsShareNothing) {
  std::vector<std::jthread> threads;
  for (const std::string name : {"A", "B", "C", "D"}) {
    const std::string source =
        "struct S<#[q(may_borrow)] " + name + ">(" + repeat("u8,", 20) + ");";
    threads.emplace_back([source, expected = expand(source)] {
      for (int i = 0; i < 200; ++i) ASSERT_EQ(expand(source), expected);
    });
  }
}

}  // namespace
}  // namespace qv::test
