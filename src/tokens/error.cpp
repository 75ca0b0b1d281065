/*
 * Builds the macro call that reports an error, with its path at the start span and its braces and
 * message at the end span.
 */
#include "tokens/error.h"

#include "tokens/builder.h"

namespace qv {
namespace {

TokenStream spanned(Span span, TokenStream stream) {
  for (Token& token : stream) token.span = span;
  return stream;
}

}  // namespace

TokenStream to_compile_error(const Error& error, TextArena& arena) {
  // The arena keeps a copy, so the tokens do not depend on `error`.
  const Token message = Token::string(arena.keep(error.message), error.end);
  return tokens("$ $", spanned(error.start, tokens(":: core :: compile_error !")),
                spanned(error.end, tokens("{ $ }", message)));
}

}  // namespace qv
