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

bool is_balanced(TokenRange tokens) {
  std::string closers;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Open) {
      closers += token.symbol == '('   ? ')'
                 : token.symbol == '[' ? ']'
                 : token.symbol == '{' ? '}'
                                       : kInvisible;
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
  if (!is_balanced(output) || !makes_only_plain_words(output) ||
      !(is_one_error(output) || is_one_implementation(output))) {
    std::fprintf(stderr, "input:  %s\noutput: %s\n", render(input).c_str(), render(output).c_str());
    std::abort();
  }
  qv_release(qv_expand(input.data(), input.size()).owner);
}

}  // namespace
}  // namespace qv::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::test::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
