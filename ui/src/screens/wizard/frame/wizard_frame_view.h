#pragma once
// The wizard's markup for one render: the rail with the dossier line, the stepper and, above its
// button, the automatic save's failure (where it moves no control), the current step's page with
// the findings provided around it, and the footer with Back, the step's blocking findings and Next.
// Every move goes through `go_to`, Next's through `go_on`. The footer and the stepper are rendered
// again only when what they show changes, not on every edit of the page.

#include <string>
#include <string_view>

#include "framework/hooks.h"
#include "framework/vnode.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

struct WizardFrameView {
  WizardStep current;
  std::string_view character_name;  // meta.name
  const std::string& save_error;    // the automatic save's failure in plain words; empty if none
  const Findings& findings;
  VNode page;  // the current step's page
  Callback<void(WizardStep)> go_to;
  Callback<void(WizardStep)> go_on;  // Next's move
};

VNode wizard_frame_view(WizardFrameView frame);

// The rail's name: the character's name as it is, or "Unnamed" when it is empty.
std::string dossier_name(std::string_view character_name);

// The findings of `step` that block it, in list order.
Findings blocking_findings(const Findings& findings, WizardStep step);

}  // namespace mg::ui
