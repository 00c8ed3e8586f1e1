/*
 * Maps a key on a step to its target. ArrowRight goes to next_step only when can_advance allows,
 * ArrowLeft goes to prev_step, Escape goes Home, and any other key gives no target.
 */
#include "src/components/wizard/shell/wizard_keys.h"

#include "src/components/wizard/shell/step_tables.h"

namespace mg::ui {

std::optional<WizardStep> key_target(std::string_view key, WizardStep current,
                                     const Findings& findings) {
  if (key == "ArrowRight") {
    if (!can_advance(current, findings)) return std::nullopt;
    return next_step(current);
  }
  if (key == "ArrowLeft") return prev_step(current);
  if (key == "Escape") return WizardStep::Home;
  return std::nullopt;
}

}  // namespace mg::ui
