#pragma once
// The screen being shown, and the wizard page a finding of the rule set belongs to.

namespace mg::ui {

enum class WizardStep {
  Home,
  Step1RoleHistory,
  Step2Priorities,
  Step3Qualities,
  Step4Customization,
  Step5Gear,
  Step6Finishing,
};

}  // namespace mg::ui
