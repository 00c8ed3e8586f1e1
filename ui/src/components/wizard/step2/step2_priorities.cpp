// PLACEHOLDER until this screen is built.

#include "src/components/wizard/step2/step2_priorities.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode Step2Priorities() { return placeholder("Step2Priorities"); }

}  // namespace mg::ui
