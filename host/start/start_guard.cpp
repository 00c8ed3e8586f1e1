#include "host/start/start_guard.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "host/start/fatal.h"

namespace mg::host {
namespace {

// The engine's allocators stop with a trap instruction (SIGILL), a breakpoint (SIGTRAP) or
// abort(); an uncaught std::bad_alloc of the start aborts too.
constexpr std::array kGuardedSignals{SIGILL, SIGTRAP, SIGABRT};

std::array<struct sigaction, kGuardedSignals.size()> g_previous{};
volatile sig_atomic_t g_starting = 0;

// The line, built before any library constructor while allocation still works: the handler may
// only write it.
std::array<char, 160> g_line{};
std::size_t g_line_size = 0;

void compose_line(rlim_t limit) {
  constexpr std::string_view kHead = "not enough memory to start under the address-space limit of ";
  constexpr std::string_view kTail = " MiB (ulimit -v)\n";
  char* out = g_line.data();
  char* const end = out + g_line.size();
  out = std::copy(kHead.begin(), kHead.end(), out);
  out = std::to_chars(out, end - kTail.size(), limit / (1024 * 1024)).ptr;
  out = std::copy(kTail.begin(), kTail.end(), out);
  g_line_size = static_cast<std::size_t>(out - g_line.data());
}

void on_stop_while_starting(int signal_number) {
  if (g_starting != 0) {
    std::size_t written = 0;
    while (written < g_line_size) {
      const ssize_t n = write(STDERR_FILENO, g_line.data() + written, g_line_size - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    _exit(kFatalExitCode);
  }
  // Not (or no longer) a failed start: the signal's own effect, a core dump included.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void begin_start_guard(int, char**, char**) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  compose_line(limit.rlim_cur);
  struct sigaction action {};
  action.sa_handler = on_stop_while_starting;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kGuardedSignals.size(); ++i) {
    sigaction(kGuardedSignals[i], &action, &g_previous[i]);
  }
  g_starting = 1;
}

// Runs before the constructors of every shared library, the engine's among them.
[[gnu::section(".preinit_array"),
  gnu::used]] void (*g_begin_start_guard)(int, char**, char**) = &begin_start_guard;

}  // namespace

void end_start_guard() {
  if (g_starting == 0) return;
  g_starting = 0;
  for (std::size_t i = 0; i < kGuardedSignals.size(); ++i) {
    struct sigaction current {};
    // A handler the engine put in place meanwhile stays.
    if (sigaction(kGuardedSignals[i], nullptr, &current) == 0 &&
        current.sa_handler == on_stop_while_starting) {
      sigaction(kGuardedSignals[i], &g_previous[i], nullptr);
    }
  }
}

}  // namespace mg::host
