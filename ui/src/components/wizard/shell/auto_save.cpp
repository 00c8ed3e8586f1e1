#include "src/components/wizard/shell/auto_save.h"

#include <string>
#include <utility>

#include "src/host_invoke/args.h"
#include "src/host_invoke/invoke.h"
#include "src/store/character/character_json.h"
#include "src/store/library/character_summary.h"

namespace mg::ui {

void AutoSave::arm(CharacterState record) {
  armed_ = std::move(record);
  timer_ = Timer(page(), kDelayMs, [this] { save_character(*armed_); });
}

void AutoSave::close(const CharacterState& latest) {
  if (!armed_) return;
  if (!timer_.pending() && latest == *armed_) return;
  timer_.cancel();
  save_character(latest);
}

void save_character(const CharacterState& record) {
  const SaveArgs args{write_character(record),
                      write_summary(summary_of(record, page().now_iso8601()))};
  // The answer may come after the wizard has closed; the warning does not need it.
  invoke("save_character", to_args(args), [](const Answer& answer) {
    if (is_error_text(answer))
      page().console_warn("auto-save failed: " + answer.get<std::string>());
  });
}

}  // namespace mg::ui
