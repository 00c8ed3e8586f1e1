/*
 * Turns a key press into the wizard step it leads to, or none.
 */
#include "src/screens/wizard/frame/wizard_keys.h"

#include "src/screens/wizard/frame/step_tables.h"

namespace mg::ui {

std::optional<WizardStep> key_target(std::string_view key, bool in_text_entry, WizardStep current,
                                     const Findings& findings) {
  // Checked before the text-entry test, so Escape leaves even from a field.
  if (key == "Escape") return WizardStep::Home;
  if (in_text_entry) return std::nullopt;
  if (key == "ArrowRight") {
    // ArrowRight moves only when `can_advance` allows it; on the last step `next_step` gives none.
    if (!can_advance(current, findings)) return std::nullopt;
    return next_step(current);
  }
  if (key == "ArrowLeft") return prev_step(current);
  return std::nullopt;
}

}  // namespace mg::ui
