/*
 * Moves a cursor over flat tokens, matches spellings against them and leaves the notes from which
 * nodes are read. Looking leaves the cursor alone; `eat` and `expect` advance it and mark where an
 * operator ends. A failure sends the cursor to the end, where `peek` yields a Close token without
 * a symbol. Only `try_guess` undoes a failure, restoring cursor, notes and error together.
 */
#include "syntax/parser.h"

#include <utility>

namespace qv {
namespace {

// Joined punctuation may be several operators (`<&`, `>>`, `>=`), but these are always one.
constexpr std::string_view kUnsplittable[] = {
    "::", "==", "=>", "->", "!=", "<=", "..", "...", "..="};

}  // namespace

Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
  if (++parser.depth_ <= kLimit || parser.error_) return;
  // Keeps `try_guess` from taking this failure for a wrong guess and reading on.
  parser.too_deep_ = true;
  parser.stop("this definition is nested too deeply");
}

Parser::Parser(TokenRange tokens)
    : tokens_(tokens), notes_(tokens.size()), wrong_guesses_(tokens.size()) {}

bool Parser::at(std::string_view spelling, std::size_t ahead) const {
  const Token& token = peek(ahead);
  if (token.kind == TokenKind::Ident) return token.text() == spelling;
  if (token.symbol != spelling.front()) return false;
  return token.kind != TokenKind::Punct || at_operator(spelling, ahead);
}

bool Parser::at_operator(std::string_view spelling, std::size_t ahead) const {
  // A macro can leave a colon joined to the `::` that it puts after it.
  if (spelling.front() == ':' && peek(ahead + 1).symbol == ':' && peek(ahead + 2).symbol == ':') {
    // Of three colons in a row the first is a `:` by itself; `::` matches once the cursor has
    // passed it.
    return spelling == ":";
  }
  for (const char symbol : spelling.substr(1)) {
    if (peek(ahead).spacing != Spacing::Joint || peek(++ahead).symbol != symbol) return false;
  }
  if (peek(ahead).spacing == Spacing::Alone) return true;
  // `=` must not match the start of `=>`, which is listed. `>>` is not, so `>` matches its first
  // half and `Vec<Vec<T>>` can close twice.
  for (const std::string_view longer : kUnsplittable) {
    if (longer.back() == peek(ahead + 1).symbol &&
        longer.substr(0, longer.size() - 1) == spelling) {
      return false;
    }
  }
  return true;
}

const Token& Parser::bump() { return next_ < tokens_.size() ? tokens_[next_++] : kEnd; }

bool Parser::eat(std::string_view spelling) {
  if (!at(spelling)) return false;
  if (bump().kind == TokenKind::Punct) {
    // An operator is one token for each character. `bump` took the first, so `..=` needs two more.
    next_ += spelling.size() - 1;
    notes_[next_ - 1].ends_operator = true;
  }
  return true;
}

void Parser::expect(std::string_view spelling) {
  if (!eat(spelling)) fail(std::string("`").append(spelling).append("`"));
}

TokenRange Parser::skip_group() {
  // The cursor must be at an Open token, or there are no two delimiters to cut off.
  const TokenRange group = rest().first(first_tree_size(rest()));
  next_ += group.size();
  return group.subspan(1, group.size() - 2);
}

std::size_t Parser::fragment_depth(std::size_t ahead) const {
  std::size_t depth = 0;
  while (at_fragment(ahead + depth)) ++depth;
  return depth;
}

std::size_t Parser::after(std::size_t count) const {
  std::size_t depth = fragment_depth();
  // For a fragment holding `x`, then `:`, a count of 1 starts at 1 + 1 = 2, the Close token, and
  // steps over it to 3, the colon.
  std::size_t ahead = depth + count;
  for (; depth > 0 && peek(ahead).kind == TokenKind::Close; --depth) ++ahead;
  return ahead;
}

void Parser::leave_fragment() {
  if (peek().kind != TokenKind::Close) fail("the end of the macro fragment");
  bump();
}

bool Parser::try_guess(Guess guess, void (*production)(Parser&)) {
  const std::size_t start = next_;
  const auto bit = static_cast<std::uint8_t>(guess);
  if (!at_fragment() || (wrong_guesses_[start] & bit) != 0) return false;
  production(*this);
  if (!error_ || too_deep_) return true;

  wrong_guesses_[start] |= bit;
  // `next_` is already at the end after a failure, so `failed_at_` tells how far the guess got.
  for (std::size_t i = start; i < failed_at_; ++i) notes_[i] = {};
  error_.reset();
  next_ = start;
  return false;
}

// The node views the parser's notes, so it must not outlive the parser.
Node Parser::since(Position start) const {
  const auto first = static_cast<std::size_t>(start);
  return {NodeKind::Other, tokens_.subspan(first, next_ - first), notes_.data() + first};
}

void Parser::note(NodeKind kind, Position start) {
  // After a failure `next_` is at the end, and the size would be wrong.
  if (error_) return;
  const auto first = static_cast<std::size_t>(start);
  notes_[first].node_kind = kind;
  notes_[first].node_size = static_cast<std::uint32_t>(next_ - first);
}

void Parser::retract_type_path(Position start) {
  if (error_) return;
  auto first = static_cast<std::size_t>(start);
  while (tokens_[first].kind == TokenKind::Open) ++first;
  // A size of 0 is enough to hide the node from the walks. Notes on its generic arguments stay, so
  // `T` in `Trait<T>` is still found.
  if (notes_[first].node_kind == NodeKind::TypePath) notes_[first].node_size = 0;
}

void Parser::fail(std::string_view expected) {
  if (error_) return;
  stop(std::string(rest().empty() ? "unexpected end of input, expected " : "expected ")
           .append(expected));
}

void Parser::stop(std::string message) {
  // The span must be read before the cursor jumps to the end.
  error_ = Error{std::move(message), peek().span};
  failed_at_ = std::exchange(next_, tokens_.size());
}

}  // namespace qv
