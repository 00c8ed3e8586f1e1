// PLACEHOLDER until this screen is built.

#include "src/components/wizard/step4/step4_customization.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode Step4Customization() { return placeholder("Step4Customization"); }

}  // namespace mg::ui
