#pragma once
// The web processes' script engine, tuned through the environment they inherit from the host:
// the page's WebAssembly runs in the engine's first compiled tier only. The optimising tier's
// compilations of the page module kept more memory than the whole page otherwise holds (about
// 130 MB once a library of a thousand characters is shown), for no speed the page needs.

#include <gio/gio.h>

namespace mg::host {

// Before the first web process starts. A value the user set for the same option stays.
void tune_web_processes();

// What the host launches gets the user's environment, without the tuning.
void leave_out_tuning(GAppLaunchContext* context);

}  // namespace mg::host
