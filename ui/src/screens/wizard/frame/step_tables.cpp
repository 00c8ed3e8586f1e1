/*
 * Maps each WizardStep to its position, neighbours, stepper label and page by casting the
 * enumerator and by switching over every enumerator.
 */
#include "src/screens/wizard/frame/step_tables.h"

#include <string>

#include "framework/component.h"
#include "src/screens/wizard/step1/step1_role_history.h"
#include "src/screens/wizard/step2/step2_priorities.h"
#include "src/screens/wizard/step3/step3_qualities.h"
#include "src/screens/wizard/step4/step4_customization.h"
#include "src/screens/wizard/step5/step5_gear.h"
#include "src/screens/wizard/step6/step6_finishing.h"

namespace mg::ui {

// The enumerator's value, so Step2Priorities gives 2.
std::uint8_t step_index(WizardStep step) { return static_cast<std::uint8_t>(step); }

std::optional<WizardStep> next_step(WizardStep step) {
  if (step == WizardStep::Home || step == WizardStep::Step6Finishing) return std::nullopt;
  // Relies on consecutive enumerators: Step2Priorities, 2, gives the step whose value is 3.
  return static_cast<WizardStep>(step_index(step) + 1);
}

std::optional<WizardStep> prev_step(WizardStep step) {
  // Step3Qualities, 3, gives the step whose value is 2; Step1RoleHistory has no step before it.
  if (step == WizardStep::Home || step == WizardStep::Step1RoleHistory) return std::nullopt;
  return static_cast<WizardStep>(step_index(step) - 1);
}

std::string_view step_label(WizardStep step) {
  switch (step) {
    case WizardStep::Home:
      return "HOME";
    case WizardStep::Step1RoleHistory:
      return "1  ROLE & HISTORY";
    case WizardStep::Step2Priorities:
      return "2  PRIORITIES";
    case WizardStep::Step3Qualities:
      return "3  QUALITIES";
    case WizardStep::Step4Customization:
      return "4  CUSTOMIZATION";
    case WizardStep::Step5Gear:
      return "5  GEAR";
    case WizardStep::Step6Finishing:
      return "6  FINISHING STEPS";
  }
  // Reached only for a value outside the named enumerators.
  return "";
}

VNode render_step(WizardStep step) {
  switch (step) {
    case WizardStep::Home:
      // Home leaves the switch and gets the placeholder below.
      break;
    case WizardStep::Step1RoleHistory:
      return component(Step1RoleHistory);
    case WizardStep::Step2Priorities:
      return component(Step2Priorities);
    case WizardStep::Step3Qualities:
      return component(Step3Qualities);
    case WizardStep::Step4Customization:
      return component(Step4Customization);
    case WizardStep::Step5Gear:
      return component(Step5Gear);
    case WizardStep::Step6Finishing:
      return component(Step6Finishing);
  }
  // The placeholder names the step through `to_string`; from the switch only Home reaches it.
  return h("div", {class_name("step-content")},
           "Step " + std::string(to_string(step)) + " — coming soon");
}

}  // namespace mg::ui
