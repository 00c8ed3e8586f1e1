#pragma once
// A failed action told in plain words where the user made it: on the library screen, in the
// new-character dialog or on a card.

#include <string>

#include "framework/vnode.h"

namespace mg::ui {

// `p.action-error` with the text, announced to assistive technology as an alert.
VNode action_error(const std::string& text);

}  // namespace mg::ui
