#pragma once
// The wizard's automatic save: each armed record replaces the one waiting and restarts the
// delay, so one save follows a run of changes, 500 ms after the last. When the wizard closes, a
// save still waiting is sent at once instead of being dropped, so the last edit is never lost.

#include <cstdint>
#include <optional>

#include "framework/page.h"
#include "src/store/character/character_state.h"

namespace mg::ui {

class AutoSave {
 public:
  static constexpr std::uint32_t kDelayMs = 500;

  AutoSave() = default;
  AutoSave(const AutoSave&) = delete;
  AutoSave& operator=(const AutoSave&) = delete;

  // Holds `record` for a save 500 ms from now, dropping the one that was waiting.
  void arm(CharacterState record);

  // The wizard closes with `latest` in the store. A save still waiting is sent now, and so is a
  // change that was never armed (made in the same event that closed the wizard); both send
  // `latest`. A closed wizard with nothing new sends nothing.
  void close(const CharacterState& latest);

 private:
  Timer timer_;  // fires into this object: it is cancelled with it
  std::optional<CharacterState> armed_;
};

// Sends `record` with its summary, stamped with the current time, to `save_character`; a failure
// is written to the console as "auto-save failed: {}" and changes nothing else.
void save_character(const CharacterState& record);

}  // namespace mg::ui
