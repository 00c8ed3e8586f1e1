#pragma once
// The wizard's priorities page: the priority grid, the nuyen total and the magic type.

#include "framework/vnode.h"

namespace mg::ui {

VNode Step2Priorities();

}  // namespace mg::ui
