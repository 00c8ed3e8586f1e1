#pragma once
// The wizard's steps in order: their positions, neighbours, stepper labels and pages.

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/vnode.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

// Home 0, then the six steps 1 to 6.
std::uint8_t step_index(WizardStep step);

// The step after or before `step` inside the wizard; none at either end and for Home.
std::optional<WizardStep> next_step(WizardStep step);
std::optional<WizardStep> prev_step(WizardStep step);

// The stepper's label: the step's digit, two blanks and its title ("2  PRIORITIES").
std::string_view step_label(WizardStep step);

// The page of `step`. Home has no page of its own and gets a stand-in that is never shown,
// since the wizard is not mounted at Home.
VNode render_step(WizardStep step);

}  // namespace mg::ui
