// The owner of text that an expansion composes, such as a new name or a message.
//
// Tokens only view their text, so the arena must outlive the output.

#pragma once

#include <forward_list>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

class TextArena {
 public:
  std::string_view keep(std::string text) { return texts_.emplace_front(std::move(text)); }

 private:
  std::forward_list<std::string> texts_;
};

}  // namespace qv
