#pragma once

#include <string_view>

namespace mg::host {

inline constexpr int kFatalExitCode = 101;

// Writes `message` as one line to the standard error stream and ends the process at once with
// exit code 101.
[[noreturn]] void fatal_stop(std::string_view message);

// Ends the process at once with `code`: no destructor, exit handler or running task delays it.
[[noreturn]] void end_process(int code);

}  // namespace mg::host
