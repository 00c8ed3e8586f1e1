#include "framework/browser/command_buffer.h"

#include <emscripten/val.h>

#include <utility>

#include "framework/browser/dom_interpreter.h"

namespace mg::ui::browser {
namespace {

// Marks a text named by number rather than carried inline.
constexpr std::uint32_t kNamedText = 0xFFFFFFFF;
// Longer texts, and any once the table is full, travel inline: the table must stay small.
constexpr std::size_t kLongestShared = 64;
constexpr std::size_t kMostShared = 4096;

}  // namespace

TextRef CommandBuffer::carried(std::string_view text) {
  const TextRef ref{static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(text.size())};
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
  return {kNamedText, found->second};
}

void CommandBuffer::send() {
  if (words_.empty()) return;
  using emscripten::typed_memory_view;
  using emscripten::val;
  // Taken out before the call: a batch the page fails to apply is never sent a second time.
  const std::vector<std::uint32_t> words = std::exchange(words_, {});
  const std::vector<char> bytes = std::exchange(bytes_, {});
  dom_interpreter().call<void>(
      "apply", val(typed_memory_view(words.size(), words.data())),
      val(typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
}

}  // namespace mg::ui::browser
