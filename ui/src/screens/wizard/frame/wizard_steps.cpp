/*
 * Derives every step's position, neighbours, label and page from one table, `kSteps`, whose row i
 * holds the step with enumerator i+1. A static_assert keeps that order, and each lookup indexes
 * the table by the enumerator's value.
 */
#include "src/screens/wizard/frame/wizard_steps.h"

#include <iterator>

#include "framework/component.h"
#include "src/screens/wizard/step1/step1_role_history.h"
#include "src/screens/wizard/step2/step2_priorities.h"
#include "src/screens/wizard/step3/step3_qualities.h"
#include "src/screens/wizard/step4/step4_customization.h"
#include "src/screens/wizard/step5/step5_gear.h"
#include "src/screens/wizard/step6/step6_finishing.h"

namespace mg::ui {
namespace {

constexpr WizardStepRow kSteps[] = {
    {WizardStep::Step1RoleHistory, "ROLE & HISTORY", Step1RoleHistory},
    {WizardStep::Step2Priorities, "PRIORITIES", Step2Priorities},
    {WizardStep::Step3Qualities, "QUALITIES", Step3Qualities},
    {WizardStep::Step4Customization, "CUSTOMIZATION", Step4Customization},
    {WizardStep::Step5Gear, "GEAR", Step5Gear},
    {WizardStep::Step6Finishing, "FINISHING STEPS", Step6Finishing},
};

// A step's index is its enumerator, so the table keeps the enumeration's order.
constexpr bool in_enumeration_order() {
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    if (static_cast<std::size_t>(kSteps[i].step) != i + 1) return false;
  }
  return true;
}
// Compilation fails if a row is out of order, which would make the index arithmetic below reach
// the wrong rows.
static_assert(in_enumeration_order());

// The row of a wizard step; none for Home.
const WizardStepRow* row_of(WizardStep step) {
  const std::uint8_t index = step_index(step);
  // Index 0 (Home) and any value past the table give nullptr.
  return index == 0 || index > std::size(kSteps) ? nullptr : &kSteps[index - 1];
}

}  // namespace

std::span<const WizardStepRow> wizard_steps() { return kSteps; }

std::uint8_t step_index(WizardStep step) { return static_cast<std::uint8_t>(step); }

std::optional<WizardStep> next_step(WizardStep step) {
  const std::uint8_t index = step_index(step);
  // `kSteps[index]` is the step after, since row i holds enumerator i+1: Step2Priorities, 2,
  // yields `kSteps[2]`, Step3Qualities; index 6 is the last step and yields none.
  if (index == 0 || index >= std::size(kSteps)) return std::nullopt;
  return kSteps[index].step;
}

std::optional<WizardStep> prev_step(WizardStep step) {
  const std::uint8_t index = step_index(step);
  // Step3Qualities, 3, yields `kSteps[1]`, Step2Priorities; Home and Step1RoleHistory yield none.
  if (index <= 1) return std::nullopt;
  return kSteps[index - 2].step;
}

std::string step_label(WizardStep step) {
  const WizardStepRow* row = row_of(step);
  if (!row) return "HOME";
  return std::to_string(step_index(step)) + "  " + std::string(row->title);
}

VNode render_step(WizardStep step) {
  if (const WizardStepRow* row = row_of(step)) return component(row->page);
  return h("div", {class_name("step-content")}, "Step Home — coming soon");
}

}  // namespace mg::ui
