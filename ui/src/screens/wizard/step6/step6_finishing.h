#pragma once
// The wizard's last page: derived figures, contacts, knowledge, summary and the exports.

#include "framework/vnode.h"

namespace mg::ui {

VNode Step6Finishing();

}  // namespace mg::ui
