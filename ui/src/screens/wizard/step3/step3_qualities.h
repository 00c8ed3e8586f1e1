#pragma once
// The wizard's qualities page: positive and negative qualities with the karma summary.

#include "framework/vnode.h"

namespace mg::ui {

VNode Step3Qualities();

}  // namespace mg::ui
