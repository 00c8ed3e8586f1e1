#pragma once

#include "host/shell/shell.h"

namespace mg::host {

inline constexpr int kWindowIconSize = 32;

// The icon, drawn in code on a grid of 32 units: on a dark rounded square, four amber corner
// brackets and two amber square brackets around a small violet square with a violet glow.
// `scale` pixels a unit (at least 1) give an image of 32 * scale pixels square with the same
// shapes, so the desktop's larger icons match the window's.
shell::RgbaImage draw_icon(int scale);

// The window's own icon, 32 x 32.
shell::RgbaImage draw_window_icon();

}  // namespace mg::host
