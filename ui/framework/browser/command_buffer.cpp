#include "framework/browser/command_buffer.h"

#include <emscripten/val.h>

#include <utility>

#include "framework/browser/dom_interpreter.h"

namespace mg::ui::browser {
namespace {

// Longer texts, and any once the table is full, travel inline: the table must stay small.
constexpr std::size_t kLongestShared = 64;
constexpr std::size_t kMostShared = 4096;

}  // namespace

TextRef CommandBuffer::carried(std::string_view text) {
  const TextRef ref{static_cast<std::uint32_t>(bytes_.size()),
                    static_cast<std::uint32_t>(text.size())};
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return ref;
}

TextRef CommandBuffer::shared(std::string_view text) {
  if (text.size() > kLongestShared) return carried(text);
  auto found = numbers_.find(text);
  if (found == numbers_.end()) {
    if (numbers_.size() >= kMostShared) return carried(text);
    const auto number = static_cast<std::uint32_t>(numbers_.size());
    found = numbers_.emplace(std::string(text), number).first;
    const TextRef definition = carried(text);
    op(Op::DefineText, {number, definition.first, definition.second});
  }
  return {SharedText::Marker, found->second};
}

void CommandBuffer::send() {
  if (words_.empty()) return;
  // Taken out before the call: a batch the page fails to apply is never sent a second time.
  // A batch sent while another is being applied (an event the page fires during a change) goes
  // in lists of its own, since the page still reads the outer batch's.
  if (sending_) {
    apply(std::exchange(words_, {}), std::exchange(bytes_, {}));
    return;
  }
  // Otherwise the two pairs of lists trade places, so each keeps the room it grew to.
  sending_words_.swap(words_);
  sending_bytes_.swap(bytes_);
  words_.clear();
  bytes_.clear();
  sending_ = true;
  apply(sending_words_, sending_bytes_);
  sending_ = false;
}

void CommandBuffer::apply(const std::vector<std::uint32_t>& words, const std::vector<char>& bytes) {
  using emscripten::typed_memory_view;
  using emscripten::val;
  dom_interpreter().call<void>(
      "apply", val(typed_memory_view(words.size(), words.data())),
      val(typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
}

}  // namespace mg::ui::browser
