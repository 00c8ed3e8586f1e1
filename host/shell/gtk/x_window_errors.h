#pragma once
// On X11 another client can destroy our window outright (`xdotool windowclose`, a killed window
// manager). Every request still on its way to the vanished window then fails, and GDK ends the
// process at the first such error it does not expect, before the page could save anything. Here
// no X error ends the process, so that the window's close path still runs.

namespace mg::host::shell {

// Main thread, after GTK is started. Does nothing on a display other than X11.
void tolerate_vanished_windows();

}  // namespace mg::host::shell
