#pragma once
// On X11 another client can destroy our window outright (`xdotool windowclose`, a killed window
// manager). GDK's own error handler ends the process at the first request on the vanished
// window, before the page could save anything; this one lets such errors pass so that the
// window's close path still runs.

namespace mg::host::shell {

// Main thread, after GTK is started. Does nothing on a display other than X11.
void tolerate_vanished_windows();

}  // namespace mg::host::shell
