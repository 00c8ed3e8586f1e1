#pragma once
// The wizard's customization page: attributes, skills, specialisations and karma for nuyen.

#include "framework/vnode.h"

namespace mg::ui {

VNode Step4Customization();

}  // namespace mg::ui
