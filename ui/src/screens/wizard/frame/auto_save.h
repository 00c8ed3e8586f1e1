#pragma once
// The wizard's automatic save: each armed record replaces the one waiting and restarts the
// delay, so one save follows a run of changes, 500 ms after the last. When the wizard closes, or
// the window does, a save still waiting, or the edit whose save last failed, is sent at once, so
// the last edit is never lost while it can be written. A failed save is shown in the wizard (the
// library store's save failure) until a save succeeds; the record stays as it is in the page and
// the next change tries again.

#include <cstdint>
#include <memory>

#include "framework/page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_state.h"

namespace mg::ui {

class AutoSave {
 public:
  static constexpr std::uint32_t kDelayMs = 500;

  // The newest automatic save is the one the window's closing flushes.
  AutoSave();
  ~AutoSave();
  AutoSave(const AutoSave&) = delete;
  AutoSave& operator=(const AutoSave&) = delete;

  // Holds `record` for a save 500 ms from now, dropping the one that was waiting; the catalogue
  // gives the karma spent that the save records.
  void arm(std::shared_ptr<const CharacterState> record, SharedGameData catalogue);

  // Sends `latest`, the record in the store, now if a save is still waiting, if the last save
  // failed, or if it differs from the one armed last (a change made in the same event that
  // closed the wizard). After it, nothing waits: a second flush with the same record sends
  // nothing unless that save failed too.
  void flush(std::shared_ptr<const CharacterState> latest);

 private:
  Timer timer_;  // fires into this object: it is cancelled with it
  std::shared_ptr<const CharacterState> armed_;
  SharedGameData catalogue_;
};

// Flushes the automatic save of the open wizard with the record in the character store; does
// nothing while no wizard is open. The window calls it before it closes.
void flush_open_character();

// Sends `record` with its summary, stamped with the current time, to `save_character`, its karma
// spent counted with `catalogue` (none: every point priced). A refusal is written to the console
// as "auto-save failed: {}" and shown as the save failure "The character could not be saved: {}";
// a success clears that failure.
void save_character(const CharacterState& record, const GameData* catalogue);

}  // namespace mg::ui
