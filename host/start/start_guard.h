#pragma once
// The web engine reserves its address space while it starts (part of it in its libraries'
// constructors, before `main`), and when a reservation fails under an address-space limit it
// traps (SIGILL or SIGTRAP) or aborts with no word. From before those constructors until the
// start is done, such a stop under a limit ends the process with one line on the standard error
// stream and exit code 101 instead, as every other failed start does. Without a limit, or once
// the start is done, the signals keep their usual effect.

namespace mg::host {

// Called once the window is up: a later trap or abort is no failure to start.
void end_start_guard();

}  // namespace mg::host
