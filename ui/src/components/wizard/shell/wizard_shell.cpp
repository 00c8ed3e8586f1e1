/*
 * WizardShell reads the ui and character stores and the catalogue, and validates the record when a
 * catalogue exists. It keeps one AutoSave for its lifetime, armed on each new record and flushed
 * when the shell goes away. A document key listener sends any key_target result to go_to_step. The
 * frame view gets the step, name, findings, the rendered step page and go_to_step.
 */
#include "src/components/wizard/shell/wizard_shell.h"

#include <memory>

#include "framework/hooks.h"
#include "src/components/wizard/shell/auto_save.h"
#include "src/components/wizard/shell/step_tables.h"
#include "src/components/wizard/shell/wizard_frame_view.h"
#include "src/components/wizard/shell/wizard_keys.h"
#include "src/data/loader/game_data_provider.h"
#include "src/rules/validation.h"
#include "src/store/character/character_store.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui {

VNode WizardShell() {
  const auto ui = use_store(ui_store());
  const auto character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  // Without a catalogue the findings are empty rather than computed.
  const Findings findings = catalogue ? validate(*character, *catalogue) : Findings{};

  auto& autosave_timer = use_ref<std::unique_ptr<AutoSave>>();
  // Made on the first render only; the ref keeps the same AutoSave for every later render.
  if (!autosave_timer.current) autosave_timer.current = std::make_unique<AutoSave>();
  AutoSave& autosave = *autosave_timer.current;
  // The first render and every render with a different record start the delay again.
  use_effect([&autosave, character] { autosave.arm(*character); }, *character);
  use_mount_effect(
      [&autosave] { return [&autosave] { autosave.flush(character_store().value()); }; });

  use_document_listener(
      EventType::KeyDown, [step = ui->current_step, findings](const Event& event) {
        if (auto target = key_target(event.key, event.text_entry, step, findings)) {
          go_to_step(*target);
        }
      });

  return wizard_frame_view({ui->current_step, character->meta.name, findings,
                            render_step(ui->current_step), go_to_step});
}

}  // namespace mg::ui
