/*
 * Debounces the wizard's saves. `arm` keeps the newest record and restarts a timer that calls
 * `save_character`. `flush` sends at once when a save waits, the record differs or the last save
 * failed. Each answer is written into the save-failure store.
 */
#include "src/screens/wizard/frame/auto_save.h"

#include <string>
#include <utility>

#include "src/library/character_summary.h"
#include "src/library/save_calls.h"
#include "src/record/character_json.h"
#include "src/record/character_store.h"
#include "src/rules/recorded_karma.h"
#include "src/screens/wizard/frame/save_failure.h"

namespace mg::ui {
namespace {

AutoSave* g_open = nullptr;

bool last_save_failed() { return !save_failure_store().value().empty(); }

}  // namespace

AutoSave::AutoSave() { g_open = this; }

AutoSave::~AutoSave() {
  // Only the object `g_open` still points at clears it, so destroying an older AutoSave leaves a
  // newer one reachable.
  if (g_open == this) g_open = nullptr;
}

void AutoSave::arm(std::shared_ptr<const CharacterState> record, SharedGameData catalogue) {
  armed_ = std::move(record);
  catalogue_ = std::move(catalogue);
  // The callback reads `armed_` when it fires, not when it is armed.
  timer_ = Timer(page(), kDelayMs, [this] { save_character(*armed_, catalogue_.get()); });
}

void AutoSave::flush(std::shared_ptr<const CharacterState> latest) {
  if (!armed_) return;
  // The same pointer or an equal value counts as unchanged.
  const bool same = latest == armed_ || *latest == *armed_;
  // Nothing to send: no save waits, the record is unchanged and the last answer succeeded.
  if (!timer_.pending() && same && !last_save_failed()) return;
  timer_.cancel();
  armed_ = std::move(latest);
  save_character(*armed_, catalogue_.get());
}

void flush_open_character() {
  if (g_open) g_open->flush(character_store().get());
}

void save_character(const CharacterState& record, const GameData* catalogue) {
  const CharacterState saved = with_recorded_karma(record, catalogue);
  const SaveArgs args{write_character(saved),
                      write_summary(summary_of(saved, page().now_iso8601()))};
  // The answer may come after the wizard has closed: the failure is then shown on the library
  // screen.
  send_save(args, [](const Answer& answer) {
    if (answer) {
      save_failure_store().replace("");
      return;
    }
    page().console_warn("auto-save failed: " + answer.error());
    save_failure_store().replace("The character could not be saved: " + answer.error());
  });
}

}  // namespace mg::ui
