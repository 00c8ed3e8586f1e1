// The panic report on the console's error stream.

#include "src/app/panic_reporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/panic.h"
#include "framework/testing/scripted_page.h"

namespace mg::ui {
namespace {

// A report is the panic text, a blank line, "Stack:", a blank line, the stack, and a trailing
// blank line.
TEST(PanicReport, IsTheTextTheStackAndTheSeparators) {
  EXPECT_EQ(panic_report("panicked at a.cpp:3: broken", "at f (x.js:1:2)"),
            "panicked at a.cpp:3: broken\n\nStack:\n\nat f (x.js:1:2)\n\n");
}

// The expected text is a regular expression matched against the dying process's error stream. The
// entry's name, "click", stands where a source location would, followed by the exception's
// message.
TEST(PanicReportDeathTest, AnExceptionEscapingAnEntryIsReportedAndStopsTheModule) {
  EXPECT_DEATH(
      {
        static ScriptedPage page;
        install_panic_reporter(page);
        run_entry("click", [] { throw std::runtime_error("no such gear"); });
      },
      "console.error: panicked at click: uncaught exception: no such gear\n\nStack:\n\n"
      "scripted stack\n\n");
}

// The pattern accepts any path ending in this file's name and any line number.
TEST(PanicReportDeathTest, AnExplicitPanicNamesItsSourceLocation) {
  EXPECT_DEATH(
      {
        static ScriptedPage page;
        install_panic_reporter(page);
        MG_PANIC("the step has no page");
      },
      "console.error: panicked at .*panic_reporter_test.cpp:[0-9]+: the step has no page\n\n"
      "Stack:\n\n");
}

}  // namespace
}  // namespace mg::ui
