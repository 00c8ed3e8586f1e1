#pragma once
// The library screen: the stored characters as cards, with creating and importing a character.

#include "framework/vnode.h"

namespace mg::ui {

VNode HomeScreen();

}  // namespace mg::ui
