#include "xvfb.h"

#include <poll.h>
#include <unistd.h>

#include <filesystem>

namespace mg::test {

Result<std::unique_ptr<Xvfb>> Xvfb::start() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return Error{"no pipe for Xvfb"};
  GSubprocessLauncher* launcher = g_subprocess_launcher_new(static_cast<GSubprocessFlags>(
      G_SUBPROCESS_FLAGS_STDOUT_SILENCE | G_SUBPROCESS_FLAGS_STDERR_SILENCE));
  g_subprocess_launcher_take_fd(launcher, pipe_ends[1], 3);  // Xvfb writes its display number here
  GError* error = nullptr;
  // Without -noreset the server starts over whenever its last client leaves, and refuses the
  // next test round's first connection meanwhile. A key pressed through XTEST repeats, as a held
  // key does, when its release comes late, as it can from a typing tool held up on a loaded
  // machine: -ardelay puts the first repeat half a minute off.
  GSubprocess* process = g_subprocess_launcher_spawn(
      launcher, &error, "Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten",
      "tcp", "-noreset", "-ardelay", "30000", nullptr);
  g_object_unref(launcher);
  if (process == nullptr) {
    close(pipe_ends[0]);
    std::string message = error->message;
    g_error_free(error);
    return Error{"cannot start Xvfb: " + message};
  }
  std::string number;
  pollfd reader{pipe_ends[0], POLLIN, 0};
  char c = 0;
  while (poll(&reader, 1, 20000) == 1 && read(pipe_ends[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_ends[0]);
  auto child = ChildProcess::adopt(process);
  if (number.empty()) return Error{"Xvfb reported no display"};
  return std::unique_ptr<Xvfb>(new Xvfb(std::move(child), ":" + number));
}

}  // namespace mg::test
