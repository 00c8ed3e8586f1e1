/*
 * Assembles the finishing page in a fixed order: banner, derived stats, contacts, knowledge,
 * summary and export actions. The record is dereferenced once for the sections that read it. The
 * shared pointers themselves go to export_actions for its click handlers.
 */
#include "src/screens/wizard/step6/finishing_page.h"

#include <utility>

#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step6/contacts_section.h"
#include "src/screens/wizard/step6/derived_stats_section.h"
#include "src/screens/wizard/step6/export_actions.h"
#include "src/screens/wizard/step6/knowledge_section.h"
#include "src/screens/wizard/step6/summary_section.h"

namespace mg::ui {

VNode finishing_page(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue, const Findings& findings,
                     const std::string& export_error) {
  const CharacterState& record = *character;
  return step_frame("FINISHING STEPS",
                    {
                        advisory_banner(findings, WizardStep::Step6Finishing),
                        derived_stats_section(record),
                        contacts_section(record),
                        knowledge_section(record),
                        summary_section(record, *catalogue),
                        export_actions(std::move(character), std::move(catalogue), export_error),
                    });
}

}  // namespace mg::ui
