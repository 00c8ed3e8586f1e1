#pragma once
// The top of the front end: the root frame every screen sits in, and the screen switch.

#include "framework/vnode.h"

namespace mg::ui {

// div#app-wrap > div.crt-sweep + div.game-container > GameDataProvider > App. Sends the library
// screen's first listing when it mounts, alongside the catalogue's requests.
VNode Root();
// The library screen at Home, the wizard frame at every other step; no element of its own.
VNode App();

}  // namespace mg::ui
