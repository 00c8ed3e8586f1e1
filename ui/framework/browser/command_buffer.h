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

namespace mg::ui::browser {

// The interpreter's operations; the words after each are listed beside it (a text is two words).
enum class Op : std::uint32_t {
  CreateElement = 1,  // id, tag
  CreateText = 2,     // id, content
  SetText = 3,        // id, content
  SetAttribute = 4,   // id, name, value
  RemoveAttribute = 5,  // id, name
  SetValue = 6,       // id, value (written only when the field holds another)
  SyncChecked = 7,    // id, 0 or 1 (written only when the box is otherwise)
  InsertBefore = 8,   // parent, child, before or 0 for the end
  Remove = 9,         // id
  Release = 10,       // count, then that many ids
  RemoveChildren = 11,  // id
  DefineText = 12,    // number, text
  SetTextContent = 13,  // id, content (the element's only text, kept as one text node)
  RouteEvents = 14,   // id (delegated events find the element by it)
};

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
  void words(std::span<const std::uint32_t> more) { words_.insert(words_.end(), more.begin(), more.end()); }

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
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> numbers_;
};

}  // namespace mg::ui::browser
