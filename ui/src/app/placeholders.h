#pragma once
// PLACEHOLDERS, to be replaced by the issues that build the real components: the library screen
// and the wizard frame. Each is the smallest component that lets the
// page start and the screen switch run and be tested; none has behaviour of its own. They live in
// a namespace of their own so that the real components can land beside them.

#include "framework/vnode.h"

namespace mg::ui::placeholder {

// Placeholder: one empty element naming the screen.
VNode HomeScreen();
// Placeholder: one empty element naming the screen and the current step.
VNode WizardShell();

}  // namespace mg::ui::placeholder
