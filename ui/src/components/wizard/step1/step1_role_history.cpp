// PLACEHOLDER until this screen is built.

#include "src/components/wizard/step1/step1_role_history.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode Step1RoleHistory() { return placeholder("Step1RoleHistory"); }

}  // namespace mg::ui
