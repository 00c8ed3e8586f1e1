#include "src/screens/wizard/frame/wizard_shell.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/hooks.h"
#include "framework/page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/rules/validation.h"
#include "src/screens/wizard/frame/auto_save.h"
#include "src/screens/wizard/frame/findings_memo.h"
#include "src/screens/wizard/frame/save_failure.h"
#include "src/screens/wizard/frame/wizard_frame_view.h"
#include "src/screens/wizard/frame/wizard_steps.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {
namespace {

// The wizard's three keys: "ArrowRight" moves on as Next would, "ArrowLeft" back as Back would,
// and "Escape" leaves for the library. Every other key is ignored. In a field that takes typed
// text (`in_text_entry`) the two arrows belong to the caret and switch no step; Escape leaves
// from anywhere. None when the key does nothing.
std::optional<WizardStep> key_target(std::string_view key, bool in_text_entry, WizardStep current,
                                     const Findings& findings) {
  if (key == "Escape") return WizardStep::Home;
  if (in_text_entry) return std::nullopt;
  if (key == "ArrowRight") {
    if (!can_advance(current, findings)) return std::nullopt;
    return next_step(current);
  }
  if (key == "ArrowLeft") return prev_step(current);
  return std::nullopt;
}

// Set by Next until the step it moved to has been rendered.
bool g_moved_on = false;

void move_on(WizardStep to) {
  g_moved_on = true;
  go_to_step(to);
}

// After Next, the focus rests on the new step's Next, or on its first control while that Next is
// disabled or the step has none: never on Back, where a second Enter would go back. The later
// call wins where its button is there.
void focus_after_moving_on() {
  page().focus(
      ".wizard-content :is(button, input, select, textarea, [tabindex]):not(:disabled, "
      "[tabindex=\"-1\"])");
  page().focus(".wizard-footer .btn-primary:not(:disabled)");
}

}  // namespace

VNode WizardShell() {
  const auto ui = use_store(ui_store());
  const auto character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  const std::shared_ptr<const Findings> findings =
      use_ref<FindingsMemo>().current.of(character, catalogue);

  auto& autosave_timer = use_ref<std::unique_ptr<AutoSave>>();
  if (!autosave_timer.current) autosave_timer.current = std::make_unique<AutoSave>();
  AutoSave& autosave = *autosave_timer.current;
  // The first render and every render with a different record start the delay again; the
  // store holds a new record only when it really changed.
  use_effect([&autosave, character, catalogue] { autosave.arm(character, catalogue); }, character);
  use_mount_effect(
      [&autosave] { return [&autosave] { autosave.flush(character_store().get()); }; });

  use_document_listener(
      EventType::KeyDown, [step = ui->current_step, findings](const Event& event) {
        if (auto target = key_target(event.key, event.text_entry, step, *findings)) {
          go_to_step(*target);
        }
      });

  use_effect(
      [] {
        if (std::exchange(g_moved_on, false)) focus_after_moving_on();
      },
      ui->current_step);

  const auto save_failure = use_store(save_failure_store());

  static const Callback<void(WizardStep)> go_to(go_to_step);
  static const Callback<void(WizardStep)> go_on(move_on);
  return wizard_frame_view({ui->current_step, character->meta.name, *save_failure, *findings,
                            render_step(ui->current_step), go_to, go_on});
}

}  // namespace mg::ui
