// Any tokens get exactly one implementation or one compile error, with no crash, hang or leak.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bridge/boundary.h"
#include "lib/derive.h"
#include "syntax/grammar/grammar.h"
#include "tests/cpp/rust_text.h"

namespace qv::test {
namespace {

// For the shim, an Open token that has an origin is a whole group.
bool is_balanced(TokenRange tokens) {
  constexpr std::string_view kOpeners = "([{ ";
  constexpr std::string_view kClosers = ")]} ";
  std::string closers;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Open && token.origin == Origin::Made) {
      closers += kClosers[kOpeners.find(token.symbol)];
    } else if (token.kind == TokenKind::Close) {
      if (!closers.ends_with(token.symbol)) return false;
      closers.pop_back();
    }
  }
  return closers.empty();
}

// The shim would panic on being asked to make any other word.
bool makes_only_plain_words(TokenRange tokens) {
  for (const Token& token : tokens) {
    if (token.kind != TokenKind::Ident || token.origin != Origin::Made) continue;
    if (token.text().empty() || token.text().find_first_of("#$' ") != std::string_view::npos)
      return false;
  }
  return true;
}

bool is_one_error(TokenRange tokens) {
  return tokens.size() == 10 && render(tokens).starts_with(":: core :: compile_error ! { \"");
}

// The grammar reads the output back as an item.
bool is_one_implementation(TokenRange tokens) {
  Parser parser(tokens);
  if (!parser.at("impl")) return false;
  grammar::item(parser);
  return parser.error() ? parser.error()->message.ends_with("too deeply") : parser.rest().empty();
}

void check(std::string_view source) {
  const TokenStream input = lex(source);
  TextArena arena;
  const TokenStream output = qv_derive(input, arena);
  const Output crossing = qv_expand(input.data(), input.size());
  const TokenRange for_shim(crossing.tokens, crossing.size);
  if (!is_balanced(for_shim) || !makes_only_plain_words(for_shim) ||
      !(is_one_error(output) || is_one_implementation(output))) {
    std::fprintf(stderr, "input:  %s\noutput: %s\n", render(input).c_str(), render(output).c_str());
    std::abort();
  }
  qv_release(crossing.owner);
}

}  // namespace
}  // namespace qv::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::test::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
