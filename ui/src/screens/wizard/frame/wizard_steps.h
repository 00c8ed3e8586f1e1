#pragma once
// The wizard's steps, listed once in order with each one's title and page. Their positions,
// neighbours, stepper labels and pages are all read from that one table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/vnode.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

struct WizardStepRow {
  WizardStep step;
  std::string_view title;  // as the stepper shows it after the step's digit
  VNode (*page)();
};

// The steps in the order the wizard walks them.
std::span<const WizardStepRow> wizard_steps();

// Home 0, then the steps from 1 in table order.
std::uint8_t step_index(WizardStep step);

// The step after or before `step` inside the wizard; none at either end and for Home.
std::optional<WizardStep> next_step(WizardStep step);
std::optional<WizardStep> prev_step(WizardStep step);

// The stepper's label: the step's digit, two blanks and its title ("2  PRIORITIES").
std::string step_label(WizardStep step);

// The page of `step`. Home has no page of its own and gets a stand-in that is never shown,
// since the wizard is not mounted at Home.
VNode render_step(WizardStep step);

}  // namespace mg::ui
