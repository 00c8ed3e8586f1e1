// PLACEHOLDER until this screen is built.

#include "src/components/wizard/step3/step3_qualities.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode Step3Qualities() { return placeholder("Step3Qualities"); }

}  // namespace mg::ui
