// The sweep band's run: where it stands after runs and holds of given lengths, and when it takes
// its next step.
#include "host/shell/gtk/sweep_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace mg::host::shell {
namespace {

using namespace std::chrono_literals;
constexpr auto kStep = 34375us;  // 11 s over 320 steps

TEST(SweepRunTest, StepsThreePixelsAtATimeOnlyWhileRunningAndStartsOver) {
  const struct {
    const char* what;
    // Alternately running and held for these spans, starting with a run.
    std::vector<std::chrono::microseconds> spans;
    int top;
    std::chrono::microseconds until_next;
  } cases[] = {
      {"not yet run: at its start, above the window", {}, -130, kStep},
      {"within its first step", {kStep - 1us}, -130, 1us},
      {"on its second step", {kStep}, -127, kStep},
      {"ten steps run, then held a minute", {10 * kStep, 60s}, -100, kStep},
      {"held between two runs that add up", {2 * kStep, 5s, 3 * kStep + 5us}, -115, kStep - 5us},
      {"its last step", {319 * kStep}, 827, kStep},
      {"a whole period: at its start again", {11s}, -130, kStep},
      {"a period and a half over two runs", {10s, 1s, 6500ms}, -130 + 160 * 3, kStep},
  };
  for (const auto& c : cases) {
    SweepRun run;
    auto now = SweepRun::Clock::time_point{} + 1h;
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
      if (i % 2 == 0) {
        run.run(now);
      } else {
        run.hold(now);
      }
      now += c.spans[i];
    }
    EXPECT_EQ(run.top(now), c.top) << c.what;
    EXPECT_EQ(run.until_next_step(now), c.until_next) << c.what;
    EXPECT_EQ(run.running(), c.spans.size() % 2 == 1) << c.what;
  }
}

}  // namespace
}  // namespace mg::host::shell
