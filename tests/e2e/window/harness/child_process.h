#pragma once
// A program started by a test, with an environment of its own and its error stream kept in a file.

#include <gio/gio.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

namespace mg::test {

class ChildProcess {
 public:
  // Starts `argv` with the test's environment changed by `env` (an empty value removes the
  // variable); its standard output is dropped, its standard error goes to `stderr_file`. With
  // `address_space_bytes`, the program starts under that limit of its address space.
  static Result<ChildProcess> start(const std::vector<std::string>& argv,
                                    const std::map<std::string, std::string>& env,
                                    const std::filesystem::path& stderr_file,
                                    std::optional<std::uint64_t> address_space_bytes = {});
  // Starts `argv` so, with its standard output and error both written to `output_file`.
  static Result<ChildProcess> start_keeping_output(const std::vector<std::string>& argv,
                                                   const std::map<std::string, std::string>& env,
                                                   const std::filesystem::path& output_file);
  ChildProcess(ChildProcess&& other) noexcept : process_(std::exchange(other.process_, nullptr)) {}
  ChildProcess& operator=(ChildProcess&&) = delete;
  ~ChildProcess();  // kills the program if it still runs

  // The exit code once the program has exited within `timeout`; nothing when it still runs or
  // was ended by a signal.
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
  bool running();
  // The signal that ended the program; 0 while it runs or when it exited.
  int end_signal();
  // The process id while the program runs, else 0.
  int pid();

  // Takes over a process started elsewhere.
  static ChildProcess adopt(GSubprocess* process) { return ChildProcess(process); }

 private:
  explicit ChildProcess(GSubprocess* process) : process_(process) {}
  GSubprocess* process_;
};

// Runs the default main context for a moment: child watches and sockets are served there.
void pump_events(std::chrono::milliseconds for_at_most);
// Serves the default main context for the whole period.
void pump_events_for(std::chrono::milliseconds period);

std::string read_text_file(const std::filesystem::path& path);

}  // namespace mg::test
