#include "command.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "child_process.h"

namespace mg::test {

CommandRun run_command(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env) {
  // The output goes through a file, not a pipe: a program that starts another one and leaves it
  // running (a launcher) hands it the pipe, whose end would never come.
  gchar* output_path = nullptr;
  const int output_fd = g_file_open_tmp("mg-command-XXXXXX", &output_path, nullptr);
  if (output_fd < 0) return CommandRun{-1, "cannot make a file for the output"};
  close(output_fd);
  CommandRun run{-1, ""};
  auto process = ChildProcess::start_keeping_output(argv, env, output_path);
  if (process.ok()) {
    // Installing with apt-get, the slowest, takes a few minutes at most on a loaded machine.
    run.exit_code = process->wait_for_exit(std::chrono::minutes(10)).value_or(-1);
    run.output = read_text_file(output_path);
  } else {
    run.output = "cannot start " + argv.front() + ": " + process.error();
  }
  std::remove(output_path);
  g_free(output_path);
  return run;
}

}  // namespace mg::test
