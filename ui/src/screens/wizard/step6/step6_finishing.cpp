#include "src/screens/wizard/step6/step6_finishing.h"

#include <utility>

#include "framework/hooks.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step6/contacts_section.h"
#include "src/screens/wizard/step6/derived_stats_section.h"
#include "src/screens/wizard/step6/export_actions.h"
#include "src/screens/wizard/step6/knowledge_section.h"
#include "src/screens/wizard/step6/summary_section.h"

namespace mg::ui {
namespace {

// The wizard is shown only below a loaded catalogue; should it ever be missing, the summary
// finds no quality names and the exports carry an empty catalogue.
const SharedGameData& empty_catalogue() {
  static const SharedGameData none = std::make_shared<const GameData>();
  return none;
}

}  // namespace

VNode finishing_page(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue, const Findings& findings,
                     const std::string& export_error) {
  const CharacterState& record = *character;
  return step_frame("FINISHING STEPS",
                    {
                        advisory_banner(findings, WizardStep::Step6Finishing),
                        derived_stats_section(record),
                        contacts_section(character),
                        knowledge_section(character),
                        summary_section(record, *catalogue),
                        export_actions(std::move(character), std::move(catalogue), export_error),
                    });
}

VNode Step6Finishing() {
  const std::shared_ptr<const CharacterState> character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  const auto export_failure = use_store(export_failure_store());
  // A failure of an earlier visit is not this visit's.
  use_mount_effect([] { export_failure_store().replace(""); });
  return finishing_page(character, catalogue ? catalogue : empty_catalogue(), findings,
                        *export_failure);
}

}  // namespace mg::ui
