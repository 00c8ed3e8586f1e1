#pragma once

#include "host/shell/shell.h"

namespace mg::host {

inline constexpr int kWindowIconSize = 32;

// The default window icon, drawn in code: on a dark rounded square, four amber corner brackets
// and two amber square brackets around a small violet square with a violet glow.
shell::RgbaImage draw_window_icon();

}  // namespace mg::host
