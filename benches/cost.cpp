// What the C++ alone costs: the time of one use, and how time and heap grow with the input.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "bridge/boundary.h"
#include "lib/derive.h"
#include "tests/cpp/heap.h"
#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

// The best of many short rounds, which is the one that the machine disturbed least.
double microseconds(const std::string& source) {
  const TokenStream input = lex(source);
  const std::size_t uses = 1 + 5'000 / input.size();
  std::chrono::duration<double, std::micro> best = std::chrono::hours(1);
  for (int round = 0; round < 200; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < uses; ++i) qv_release(qv_expand(input.data(), input.size()).owner);
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count() / static_cast<double>(uses);
}

double peak_bytes_per_token(const std::string& source) {
  const TokenStream input = lex(source);
  TextArena arena;
  const std::size_t tokens = input.size() + qv_derive(input, arena).size();
  heap = {};
  qv_release(qv_expand(input.data(), input.size()).owner);
  return static_cast<double>(heap.peak_bytes) / static_cast<double>(tokens);
}

// `before0after before1after …`
std::string numbered(const char* before, const char* after, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text.append(before).append(std::to_string(i)).append(after);
  return text;
}

void report_growth(const char* what, std::size_t count, std::string (*source)(std::size_t)) {
  const std::string small = source(count);
  const std::string large = source(8 * count);
  std::printf(
      "%-14s %4zu -> %4zu: %4.1f times as long (limit 10), %3.0f heap bytes a token (limit 200)\n",
      what, count, 8 * count, microseconds(large) / microseconds(small),
      std::max(peak_bytes_per_token(small), peak_bytes_per_token(large)));
}

void report() {
  const std::string record =
      "struct Rec<'a, U> { name: &'a str, n: u32, u: U, #[quorvell(clone)] c: String }";
  std::printf("C++ alone: %.1f us a use (limit 10), %.0f heap bytes a token\n",
              microseconds(record), peak_bytes_per_token(record));

  report_growth("fields", 128, [](std::size_t n) {
    return "struct S<'a, T> {" + numbered("f", ": &'a T,", n) + "}";
  });
  report_growth("copied fields", 129,
                [](std::size_t n) { return "struct S(" + repeat("u8,", n) + ");"; });
  report_growth("variants", 128, [](std::size_t n) {
    return "enum E<'a, T> {" + numbered("V", "(&'a T),", n) + "}";
  });
  report_growth("parameters", 128, [](std::size_t n) {
    return "struct S<" + numbered("#[q(may_borrow)] T", ": Clone,", n) + ">(" +
           numbered("T", ",", n) + ");";
  });
  report_growth("depth", 32, [](std::size_t n) {
    return "struct S<'a, T>(" + repeat("Option<", n) + "&'a T" + repeat(">", n) + ");";
  });
}

}  // namespace
}  // namespace qv::test

int main() {
  // Keep freed memory, as the compiler's allocator does. Otherwise only the larger input of each
  // pair pays the kernel for fresh pages on every use, and the ratio measures that.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  qv::test::report();
}
