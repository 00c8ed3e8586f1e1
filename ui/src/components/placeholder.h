#pragma once
// PLACEHOLDER support: a screen or step page not yet built renders one empty element naming
// itself, so that the screen switch and the wizard frame run and can be tested around it.
// Removed with the last placeholder.

#include <string>

#include "framework/vnode.h"

namespace mg::ui {

inline VNode placeholder(std::string name) {
  return h("div", {attr("data-placeholder", std::move(name))});
}

}  // namespace mg::ui
