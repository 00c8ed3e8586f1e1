#pragma once
// The sweep band holds still where it stands while another window has the focus, and goes on
// from there when the focus comes back: a band that nobody is looking at costs the web view a
// repaint of its strip at every step.

namespace mg::ui {

// After the first frame is built, so that the band is in the page.
void hold_sweep_without_focus();

}  // namespace mg::ui
