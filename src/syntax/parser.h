// The cursor that the grammar moves over the tokens, and the notes that it leaves on them.
//
// The first failure is kept and moves the cursor to the end of the input, where nothing matches.
// So no production checks for errors: each runs out of tokens and returns.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/node.h"
#include "tokens/error.h"
#include "tokens/token.h"

namespace qv {

class Parser {
 public:
  enum class Position : std::size_t {};

  // Every cycle of the grammar holds one of these, which bounds the stack that any input can take:
  // here and in the walks. A level of source nesting holds a few: `Option<…>` holds two.
  class Nesting {
   public:
    static constexpr int kLimit = 1536;

    explicit Nesting(Parser& parser);
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    Parser& parser_;
  };

  explicit Parser(TokenRange tokens);
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // Looking. A `spelling` is a word, a delimiter or an operator; `ahead` counts tokens.

  const Token& peek(std::size_t ahead = 0) const {
    return next_ + ahead < tokens_.size() ? tokens_[next_ + ahead] : kEnd;
  }
  const Token& previous() const { return next_ > 0 ? tokens_[next_ - 1] : kEnd; }
  TokenRange rest() const { return tokens_.subspan(next_); }
  bool at(std::string_view spelling, std::size_t ahead = 0) const;
  // The condition of a loop that reads up to `close`.
  bool before(std::string_view close) const { return !error_ && !at(close); }

  // Moving.

  const Token& bump();
  bool eat(std::string_view spelling);
  void expect(std::string_view spelling);
  // Passes the group at the cursor without reading it, and returns what it holds.
  TokenRange skip_group();

  // Fragments: what a declarative macro substitutes, between invisible delimiters.

  bool at_fragment(std::size_t ahead = 0) const {
    return peek(ahead).kind == TokenKind::Open && peek(ahead).is_invisible();
  }
  // The number of fragments that open in a row, `ahead` of the cursor.
  std::size_t fragment_depth(std::size_t ahead = 0) const;
  // The `ahead` of what follows the next `count` tokens. The fragments that open at the cursor are
  // entered, and those of them that end after these tokens are left.
  std::size_t after(std::size_t count) const;

  template <class Production>
  void fragment(Production contents) {
    const Nesting nesting(*this);
    bump();
    contents(*this);
    leave_fragment();
  }

  // The compiler does not say what kind a fragment is, and in two places its tokens do not either.
  enum class Guess : std::uint8_t {
    Path = 1,     // `a<b>::c`, not the expression `a < b`
    Operand = 2,  // the `$e` of `$e & x;`, not the statement `$s` of `$s &mut x`
  };

  // At a fragment, reads `production` if that succeeds, and otherwise stays put. Nothing else
  // backtracks. A wrong guess is never made twice, or nesting would take exponential time.
  bool try_guess(Guess guess, void (*production)(Parser&));

  // Keeping.

  Position position() const { return Position{next_}; }
  Node since(Position start) const;
  // Notes that the tokens since `start` are a node of `kind`.
  void note(NodeKind kind, Position start);
  // Takes back the type path at `start`, which turned out to name a trait, a macro or a binding.
  void retract_type_path(Position start);

  // Failing.

  // "expected …", at the cursor.
  void fail(std::string_view expected);
  const std::optional<Error>& error() const { return error_; }

 private:
  static constexpr Token kEnd = {.kind = TokenKind::Close};

  bool at_operator(std::string_view spelling, std::size_t ahead) const;
  void leave_fragment();
  void stop(std::string message);

  TokenRange tokens_;
  std::vector<Note> notes_;
  std::vector<std::uint8_t> wrong_guesses_;  // for each token, a set of Guess bits
  std::size_t next_ = 0;
  int depth_ = 0;

  std::optional<Error> error_;
  std::size_t failed_at_ = 0;
  bool too_deep_ = false;
};

}  // namespace qv
