/*
 * Keeps the band's running time as ran_ plus the time since since_, and maps it to one of 320
 * steps in the 11 s period.
 */
#include "host/shell/gtk/sweep_run.h"

namespace mg::host::shell {

void SweepRun::run(Clock::time_point now) {
  if (!since_) since_ = now;
}

void SweepRun::hold(Clock::time_point now) {
  ran_ = into_period(now);
  since_.reset();
}

std::chrono::microseconds SweepRun::into_period(Clock::time_point now) const {
  std::chrono::microseconds ran = ran_;
  if (since_) ran += std::chrono::duration_cast<std::chrono::microseconds>(now - *since_);
  return ran % kPeriod;
}

int SweepRun::top(Clock::time_point now) const {
  const auto step = static_cast<int>(into_period(now) / kStep);
  // Each step moves 960 / 320 = 3 px, so step 10 gives -130 + 30 = -100.
  return kFrom + step * ((kTo - kFrom) / kSteps);
}

std::chrono::microseconds SweepRun::until_next_step(Clock::time_point now) const {
  return kStep - into_period(now) % kStep;
}

}  // namespace mg::host::shell
