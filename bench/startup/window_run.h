#pragma once
// One start of a window program on a virtual display, driven through WebKit's remote inspector:
// the time from spawning it to a condition in its page, and what it costs at rest afterwards.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "common/result.h"
#include "inspector.h"

namespace mg::bench {

class WindowRun {
 public:
  // Starts `program` and waits until its page, at an address beginning with `origin`, satisfies
  // the script condition `usable`.
  static Result<std::unique_ptr<WindowRun>> start(const std::string& program,
                                                  const std::string& display,
                                                  const std::filesystem::path& home,
                                                  const std::string& origin,
                                                  const std::string& usable);

  double usable_ms() const {
    return usable_ms_;
  }  // from spawning to the condition, next frame drawn
  double spawned_epoch_ms() const { return spawned_epoch_ms_; }

  // Share of one core the program's processes used over `period` at rest.
  double idle_cores(std::chrono::milliseconds period);
  // Resident memory of each process: "window" for the program's own, "web" and "network" for
  // the web view's, any other under its command name.
  std::map<std::string, std::uint64_t> resident_by_process();

  // Milliseconds from spawning to the start of the first process below the program whose command
  // name begins with `prefix`, e.g. "WebKitWebProces".
  std::optional<double> process_started_ms(const std::string& prefix);

  test::Inspector& page() { return *inspector_; }

 private:
  WindowRun(test::ChildProcess process, std::unique_ptr<test::Inspector> inspector)
      : process_(std::move(process)), inspector_(std::move(inspector)) {}
  test::ChildProcess process_;
  std::unique_ptr<test::Inspector> inspector_;
  double spawned_epoch_ms_ = 0;
  double usable_ms_ = 0;
};

}  // namespace mg::bench
