#include "tests/cpp/rust_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "lib/derive.h"

namespace qv::test {
namespace {

constexpr std::string_view kPunctuation = "=<>!~+-*/%^&|@.,;:#$?";
constexpr std::string_view kOpeners = "([{";
constexpr std::string_view kClosers = ")]}";
constexpr std::string_view kInvisibleOpener = "«";
constexpr std::string_view kInvisibleCloser = "»";

bool is_one_of(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  TokenStream run() && {
    while (next_ < source_.size()) step();
    while (!closers_.empty()) close();
    return std::move(tokens_);
  }

 private:
  char peek(std::size_t ahead = 0) const {
    return next_ + ahead < source_.size() ? source_[next_ + ahead] : '\0';
  }

  bool at(std::string_view text, std::size_t ahead = 0) const {
    return source_.substr(std::min(next_ + ahead, source_.size())).starts_with(text);
  }

  bool in_word(std::size_t ahead) const {
    const auto c = static_cast<unsigned char>(peek(ahead));
    if (c < 0x80) return std::isalnum(c) != 0 || c == '_';
    return !at(kInvisibleOpener, ahead) && !at(kInvisibleCloser, ahead);
  }

  std::size_t word_end(std::size_t ahead) const {
    while (in_word(ahead)) ++ahead;
    return ahead;
  }

  std::size_t number_size() const {
    const std::size_t size = word_end(0);
    const char after = peek(size + 1);
    const bool has_point =
        peek(size) == '.' && after != '.' && (is_digit(after) || !in_word(size + 1));
    return has_point ? word_end(size + 1) : size;
  }

  Span here() const { return Span{static_cast<std::uint32_t>(next_ + 1)}; }

  void push(Token token, std::size_t size) {
    token.origin = Origin{static_cast<std::uint32_t>(tokens_.size() + 1)};
    tokens_.push_back(token);
    next_ += size;
  }

  void push_text(TokenKind kind, std::size_t size) {
    push(Token::with_text(kind, source_.substr(next_, size), here()), size);
  }

  void open(char opener, char closer, std::size_t size) {
    closers_.push_back({.span = here(), .kind = TokenKind::Close, .symbol = closer});
    push({.span = here(), .kind = TokenKind::Open, .symbol = opener}, size);
  }

  void close() {
    if (closers_.empty()) return;
    push(closers_.back(), 0);
    closers_.pop_back();
  }

  void step() {
    const char c = peek();
    if (at(kInvisibleOpener)) {
      open(kInvisible, kInvisible, kInvisibleOpener.size());
    } else if (is_one_of(kOpeners, c)) {
      open(c, kClosers[kOpeners.find(c)], 1);
    } else if (at(kInvisibleCloser) || is_one_of(kClosers, c)) {
      next_ += at(kInvisibleCloser) ? kInvisibleCloser.size() : 1;
      close();
    } else if (c == '"') {
      push_text(TokenKind::Literal,
                std::min(source_.find(c, next_ + 1), source_.size()) - next_ + 1);
    } else if (c == '\'' && peek(2) == '\'') {
      push_text(TokenKind::Literal, 3);
    } else if (is_digit(c)) {
      push_text(TokenKind::Literal, number_size());
    } else if (at("$crate")) {
      push_text(TokenKind::Ident, std::string_view("$crate").size());
    } else if (in_word(0)) {
      push_text(TokenKind::Ident, word_end(at("r#") && in_word(2) ? 2 : 0));
    } else if (c == '\'' || is_one_of(kPunctuation, c)) {
      const bool joint = c == '\'' || is_one_of(kPunctuation, peek(1));
      push(Token::punct(c, joint ? Spacing::Joint : Spacing::Alone, here()), 1);
    } else {
      ++next_;
    }
  }

  std::string_view source_;
  std::size_t next_ = 0;
  TokenStream tokens_;
  TokenStream closers_;
};

std::string spelling(const Token& token) {
  if (token.is_invisible()) {
    return std::string(token.kind == TokenKind::Open ? kInvisibleOpener : kInvisibleCloser);
  }
  if (token.symbol != '\0') return {token.symbol};
  const std::string text(token.text());
  return token.kind == TokenKind::Literal && token.origin == Origin::Made ? '"' + text + '"' : text;
}

std::string span_suffix(Span span) {
  const auto flag = static_cast<std::uint32_t>(call_site_located_at(Span::CallSite));
  const auto handle = static_cast<std::uint32_t>(span);
  if (span == Span::CallSite) return "";
  return ((handle & flag) != 0 ? "@~" : "@") + std::to_string(handle & ~flag);
}

}  // namespace

TokenStream lex(std::string_view source) { return Lexer(source).run(); }

std::string render(TokenRange tokens, Spans spans) {
  std::string text;
  for (const Token& token : tokens) {
    text += spelling(token);
    if (spans == Spans::Shown) text += span_suffix(token.span);
    if (token.spacing == Spacing::Alone) text += ' ';
  }
  if (text.ends_with(' ')) text.pop_back();
  return text;
}

std::string expand(std::string_view source, Spans spans) {
  TextArena arena;
  return render(qv_derive(lex(source), arena), spans);
}

std::string repeat(std::string_view text, std::size_t times) {
  std::string out;
  while (times-- > 0) out += text;
  return out;
}

}  // namespace qv::test
