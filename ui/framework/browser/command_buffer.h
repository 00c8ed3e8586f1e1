#pragma once
// A render's document changes as one flat list of words and one block of text bytes, which the
// page's interpreter applies in a single call. Names and short attribute values are sent once
// and then named by number.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/browser/page_protocol.h"  // generated: Op

namespace mg::ui::browser {

// A text's two words: its place in the byte block and its length, or a marker and its number.
struct TextRef {
  std::uint32_t first;
  std::uint32_t second;
};

class CommandBuffer {
 public:
  // Texts first, then the operation that uses them: naming a text may queue its definition.
  TextRef shared(std::string_view text);   // for names and values that come again
  TextRef carried(std::string_view text);  // for contents, rarely the same twice
  void op(Op op, std::initializer_list<std::uint32_t> words) {
    words_.push_back(static_cast<std::uint32_t>(op));
    words_.insert(words_.end(), words);
  }
  // Words that follow an operation's own, such as a list of ids.
  void words(std::span<const std::uint32_t> more) {
    words_.insert(words_.end(), more.begin(), more.end());
  }

  // Hands the queued changes to the page and starts afresh.
  void send();

 private:
  static void apply(const std::vector<std::uint32_t>& words, const std::vector<char>& bytes);

  std::vector<std::uint32_t> words_;
  std::vector<char> bytes_;
  std::vector<std::uint32_t> sending_words_;
  std::vector<char> sending_bytes_;
  bool sending_ = false;
  // Looked up by view, so a text already named costs no string of its own.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> numbers_;
};

}  // namespace mg::ui::browser
