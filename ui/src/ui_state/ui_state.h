#pragma once
// The UI store: which screen is shown and, inside the wizard, which step page. It is the only
// navigation state; a new page load starts at Home.

#include <cstdint>
#include <string_view>

#include "framework/store.h"

namespace mg::ui {

enum class WizardStep : std::uint8_t {
  Home = 0,
  Step1RoleHistory = 1,
  Step2Priorities = 2,
  Step3Qualities = 3,
  Step4Customization = 4,
  Step5Gear = 5,
  Step6Finishing = 6,
};

// The variant name, for diagnostics.
std::string_view to_string(WizardStep step);

struct UiState {
  WizardStep current_step = WizardStep::Home;
  bool operator==(const UiState&) const = default;
};

// The page's one UI store, created at `Home` on first use.
Store<UiState>& ui_store();

// Sets `current_step`; the one way any screen changes the UI store.
void go_to_step(WizardStep step);

}  // namespace mg::ui
