#pragma once
// What a handler learns of a user event: its kind, and the target's value, checked state and key.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace mg::ui {

enum class EventType : std::uint8_t { Click, Input, Change, KeyDown };
inline constexpr std::size_t kEventTypeCount = 4;

// The page-side name of an event type ("click", "input", "change", "keydown").
const char* event_name(EventType type);

struct Event {
  EventType type = EventType::Click;
  std::string value;        // the target's value (inputs, text areas, selects); empty otherwise
  std::string key;          // the key of a keyboard event; empty otherwise
  bool checked = false;     // the target's checked state (check boxes)
  bool shift = false;       // Shift was held (keyboard events)
  bool text_entry = false;  // the target takes typed text (a text-like input, a text area)
};

using Handler = std::function<void(const Event&)>;

}  // namespace mg::ui
