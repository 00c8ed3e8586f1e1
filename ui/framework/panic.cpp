#include "framework/panic.h"

#include <cstdio>
#include <cstdlib>

namespace mg::ui {
namespace {

PanicReporter& reporter() {
  static PanicReporter installed = [](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
  };
  return installed;
}

}  // namespace

void set_panic_reporter(PanicReporter next) { reporter() = std::move(next); }

void panic(std::string_view where, std::string_view message) {
  std::string text = "panicked at ";
  text.append(where).append(": ").append(message);
  reporter()(text);
#ifdef __EMSCRIPTEN__
  // A trap, not Emscripten's abort: abort throws a script error, which the module's own
  // catch-all handlers (WebAssembly exceptions catch foreign ones too) would take up again.
  __builtin_trap();
#else
  std::abort();
#endif
}

}  // namespace mg::ui
