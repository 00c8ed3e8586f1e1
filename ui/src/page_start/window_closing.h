#pragma once
// The window's closing, as the host tells it with the window event "marrowgate-close": the open
// character's waiting save is sent at once, before the host lets the window go.

namespace mg::ui {

void listen_for_window_closing();

}  // namespace mg::ui
