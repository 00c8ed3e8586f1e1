#pragma once
// Runs a program to its end and keeps what it printed: the package's builders, checkers and
// installers are command-line tools.

#include <map>
#include <string>
#include <vector>

namespace mg::test {

struct CommandRun {
  int exit_code;       // -1 when the program could not start or ended by a signal
  std::string output;  // its standard output and error, interleaved as printed
};

// `env` changes the test's environment for the program; an empty value removes the variable.
CommandRun run_command(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env = {});

}  // namespace mg::test
