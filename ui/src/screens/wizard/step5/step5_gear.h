#pragma once
// The wizard's gear page: the catalogue by category and the loadout against the budget.

#include "framework/vnode.h"

namespace mg::ui {

VNode Step5Gear();

}  // namespace mg::ui
