/*
 * Formats a panic's text with the page's call stack and sends each later panic to the console's
 * error stream.
 */
#include "src/app/panic_reporter.h"

#include "framework/panic.h"

namespace mg::ui {

std::string panic_report(const std::string& panic_text, const std::string& stack) {
  return panic_text + "\n\nStack:\n\n" + stack + "\n\n";
}

void install_panic_reporter(Page& facilities) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The reporter holds `facilities` by reference, so it must outlive every later panic.
  set_panic_reporter([&facilities](const std::string& text) {
    facilities.console_error(panic_report(text, facilities.call_stack()));
  });
}

}  // namespace mg::ui
