#include "src/ui_state/ui_state.h"

namespace mg::ui {

std::string_view to_string(WizardStep step) {
  switch (step) {
    case WizardStep::Home:
      return "Home";
    case WizardStep::Step1RoleHistory:
      return "Step1RoleHistory";
    case WizardStep::Step2Priorities:
      return "Step2Priorities";
    case WizardStep::Step3Qualities:
      return "Step3Qualities";
    case WizardStep::Step4Customization:
      return "Step4Customization";
    case WizardStep::Step5Gear:
      return "Step5Gear";
    case WizardStep::Step6Finishing:
      return "Step6Finishing";
  }
  return "";
}

Store<UiState>& ui_store() {
  static Store<UiState> store;
  return store;
}

void go_to_step(WizardStep step) {
  ui_store().update([step](UiState& state) { state.current_step = step; });
}

}  // namespace mg::ui
