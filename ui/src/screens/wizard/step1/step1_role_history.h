#pragma once
// The wizard's first page: name, archetype, metatype, gender, history and table comfort.

#include "framework/vnode.h"

namespace mg::ui {

VNode Step1RoleHistory();

}  // namespace mg::ui
