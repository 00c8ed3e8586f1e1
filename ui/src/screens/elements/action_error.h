#pragma once
// A failed action told in plain words where the user made it, on whichever screen: the library
// screen, its dialog and cards, the wizard's rail and the finishing page.

#include <string>

#include "framework/vnode.h"

namespace mg::ui {

// A `p` of the given class with the text, announced to assistive technology as an alert.
VNode alert_line(const char* class_name, const std::string& text);

// `p.action-error` with the text.
VNode action_error(const std::string& text);

}  // namespace mg::ui
