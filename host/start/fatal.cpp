/*
 * Ends the process at once with std::_Exit, skipping destructors and exit handlers. fatal_stop
 * first writes its line to standard error.
 */
#include "host/start/fatal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mg::host {

void fatal_stop(std::string_view message) {
  std::string line(message);
  line += '\n';
  std::fflush(stdout);
  std::size_t written = 0;
  while (written < line.size()) {
    // write may take fewer bytes than asked, so it is looped; a failed write gives up.
    const ssize_t n = write(STDERR_FILENO, line.data() + written, line.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  std::_Exit(kFatalExitCode);
}

void end_process(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace mg::host
