// The desktop's own checkers on what the package holds: the desktop entry, the metainfo and the
// package itself. Each checker's whole report goes to the test's output, warnings included.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>

#include "built_package.h"

namespace mg::test {
namespace {

using PackageValidationTest = UnpackedPackageTest;

TEST_F(PackageValidationTest, TheDesktopsCheckersFindNoError) {
  const struct {
    const char* checker;
    std::vector<std::string> argv;
    std::regex error_line;
  } cases[] = {
      {"desktop-file-validate",
       {"desktop-file-validate", root_ / desktop_entry_path()},
       std::regex(": error: ")},
      {"appstreamcli",
       {"appstreamcli", "validate", "--pedantic", "--no-net", "--no-color",
        root_ / metainfo_path()},
       std::regex("^E: ")},
      {"lintian",
       {"lintian", "--tag-display-limit", "0", "--display-info", kPackageFile},
       std::regex("^E: ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.checker);
    const CommandRun run = run_command(c.argv);
    std::cout << "--- " << c.checker << " (exit " << run.exit_code << ")\n" << run.output;
    EXPECT_EQ(run.exit_code, 0) << "each checker fails on an error";
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_FALSE(std::regex_search(line, c.error_line)) << line;
    }
  }
}

}  // namespace
}  // namespace mg::test
