#pragma once
// The UI store: which screen is shown and, inside the wizard, which step page. It is the only
// navigation state; a new page load starts at Home.

#include <cstdint>

#include "framework/store.h"

namespace mg::ui {

// Home, then the names of the wizard's steps in the order of the wizard's step table
// (`wizard_steps.h` in the wizard's frame), which gives each its title, its page and its
// neighbours.
enum class WizardStep : std::uint8_t {
  Home,
  Step1RoleHistory,
  Step2Priorities,
  Step3Qualities,
  Step4Customization,
  Step5Gear,
  Step6Finishing,
};

struct UiState {
  WizardStep current_step = WizardStep::Home;
  bool operator==(const UiState&) const = default;
};

// The page's one UI store, created at `Home` on first use.
Store<UiState>& ui_store();

// Sets `current_step`; the one way any screen changes the UI store.
void go_to_step(WizardStep step);

}  // namespace mg::ui
