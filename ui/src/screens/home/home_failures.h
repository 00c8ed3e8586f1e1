#pragma once
// The failures the library screen shows: its own actions' (create, import, cards) and the
// wizard's last save.

namespace mg::ui {

// Clears them all: a new visit of the screen starts without them, and an action that succeeds
// here makes them old news.
void clear_home_failures();

}  // namespace mg::ui
