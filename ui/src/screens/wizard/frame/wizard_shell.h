#pragma once
// The creation wizard: the rail with the stepper, the current step page and the footer.

#include "framework/vnode.h"

namespace mg::ui {

VNode WizardShell();

}  // namespace mg::ui
