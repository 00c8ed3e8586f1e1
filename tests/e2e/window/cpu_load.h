#pragma once
// A busy machine for a test: one busy loop per core the test may run on (all of the machine's, or
// those `taskset` left it) beside the program, as a machine building something or a shared host
// gives it. Each loop ends by itself after `bound` and is killed when the load goes out of scope,
// whichever comes first.

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace mg::test {

class CpuLoad {
 public:
  explicit CpuLoad(std::chrono::seconds bound) {
    cpu_set_t usable;
    const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0
                          ? CPU_COUNT(&usable)
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    loops_.reserve(static_cast<std::size_t>(cores));
    // The loop counts its own time: killing it leaves nothing behind.
    const std::string loop =
        "while [ $SECONDS -lt " + std::to_string(bound.count()) + " ]; do :; done";
    for (int core = 0; core < cores; ++core) {
      auto started = ChildProcess::start({"bash", "-c", loop}, {}, "/dev/null");
      EXPECT_TRUE(started.ok()) << started.error();
      if (started.ok()) loops_.push_back(std::move(*started));
    }
  }

 private:
  std::vector<ChildProcess> loops_;
};

}  // namespace mg::test
