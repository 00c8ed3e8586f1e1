/*
 * One AutoSave registers itself in g_open when built. arm holds a record and restarts the delay
 * timer that saves it. flush sends the latest record at once when a save is waiting or the latest
 * differs from the armed one. flush_open_character applies that to the store's current record.
 * save_character pairs the record with a time-stamped summary.
 */
#include "src/components/wizard/shell/auto_save.h"

#include <string>
#include <utility>

#include "src/store/character/character_json.h"
#include "src/store/character/character_store.h"
#include "src/store/library/character_summary.h"
#include "src/store/library/save_calls.h"

namespace mg::ui {
namespace {

// The most recently built AutoSave. The destructor clears it only if it still points to that
// instance, so an older instance cannot unregister a newer one.
AutoSave* g_open = nullptr;

}  // namespace

AutoSave::AutoSave() { g_open = this; }

AutoSave::~AutoSave() {
  if (g_open == this) g_open = nullptr;
}

void AutoSave::arm(std::shared_ptr<const CharacterState> record) {
  armed_ = std::move(record);
  // The timer captures this and saves whatever record is armed when it fires.
  timer_ = Timer(page(), kDelayMs, [this] { save_character(*armed_); });
}

void AutoSave::flush(std::shared_ptr<const CharacterState> latest) {
  if (!armed_) return;
  // Example: nothing pending, and latest is the same pointer as armed or equal in value, so
  // nothing is sent. If the record was never armed, nothing is sent either.
  if (!timer_.pending() && (latest == armed_ || *latest == *armed_)) return;
  timer_.cancel();
  armed_ = std::move(latest);
  save_character(*armed_);
}

void flush_open_character() {
  if (g_open) g_open->flush(character_store().get());
}

void save_character(const CharacterState& record) {
  const SaveArgs args{write_character(record),
                      write_summary(summary_of(record, page().now_iso8601()))};
  // The answer may come after the wizard has closed; the warning does not need it.
  send_save(args, [](const Answer& answer) {
    if (is_error_text(answer))
      page().console_warn("auto-save failed: " + answer.get<std::string>());
  });
}

}  // namespace mg::ui
