// PLACEHOLDER until this screen is built.

#include "src/components/wizard/step6/step6_finishing.h"

#include "src/components/placeholder.h"

namespace mg::ui {

VNode Step6Finishing() { return placeholder("Step6Finishing"); }

}  // namespace mg::ui
