/*
 * Checks run_on_thread: the job runs on a thread other than the caller's with at least the
 * requested stack, and a stack the system cannot give fails with a reason and leaves the job
 * unrun.
 */
#include "host/start/stack_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <limits>
#include <string>

namespace mg::host {
namespace {

TEST(StackThreadTest, RunsTheJobOnAThreadWithTheRequestedStack) {
  std::size_t stack = 0;
  pthread_t runner{};
  const Status ran = run_on_thread(kContextStackBytes, "app-context", [&] {
    runner = pthread_self();
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    // The size read back can be larger than the one requested, hence the at-least check below.
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
  });
  ASSERT_TRUE(ran.ok()) << ran.error();
  // 8388608 bytes is 8 MiB.
  EXPECT_EQ(kContextStackBytes, 8388608u);
  EXPECT_GE(stack, kContextStackBytes);
  EXPECT_FALSE(pthread_equal(runner, pthread_self()));
}

TEST(StackThreadTest, ReportsTheSystemsReasonWhenTheThreadCannotStart) {
  bool ran = false;
  // No system gives a thread a stack of nearly the whole address space.
  const Status started =
      run_on_thread(std::numeric_limits<std::size_t>::max() / 2, "too-big", [&] { ran = true; });
  ASSERT_FALSE(started.ok());
  EXPECT_FALSE(started.error().empty());
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace mg::host
