#pragma once
// The gear page's money bar: what the loadout costs against the nuyen total, with a warning
// inside the bar while the loadout costs more.

#include "framework/vnode.h"
#include "src/screens/wizard/step5/gear_figures.h"

namespace mg::ui {

VNode nuyen_bar(const GearFigures& figures);

}  // namespace mg::ui
