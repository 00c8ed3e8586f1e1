// PLACEHOLDER until this screen is built.

#include "src/components/wizard/step5/step5_gear.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode Step5Gear() { return placeholder("Step5Gear"); }

}  // namespace mg::ui
