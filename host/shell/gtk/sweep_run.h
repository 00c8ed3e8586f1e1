#pragma once
// The sweep band's run as the stylesheet's `.crt-sweep` animation gives it: its top edge steps
// 3px at a time (320 steps in 11 s) from 130px above the window's top towards 830px below it, and
// starts over. Its time counts only while it runs; held, it stands where it is and later goes on
// from there.

#include <chrono>
#include <optional>

namespace mg::host::shell {

class SweepRun {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kHeight = 120;  // px
  static constexpr std::chrono::microseconds kPeriod{11'000'000};

  void run(Clock::time_point now);
  void hold(Clock::time_point now);
  bool running() const { return since_.has_value(); }

  // The top edge in CSS pixels.
  int top(Clock::time_point now) const;
  // From `now` to the band's next step.
  std::chrono::microseconds until_next_step(Clock::time_point now) const;
  // How far into its period the band is.
  std::chrono::microseconds into_period(Clock::time_point now) const;

 private:
  static constexpr int kSteps = 320;
  static constexpr int kFrom = -130;
  static constexpr int kTo = 830;
  static constexpr std::chrono::microseconds kStep = kPeriod / kSteps;
  static_assert(kPeriod % kSteps == std::chrono::microseconds::zero() &&
                (kTo - kFrom) % kSteps == 0);

  std::chrono::microseconds ran_{0};  // before `since_`
  std::optional<Clock::time_point> since_;
};

}  // namespace mg::host::shell
