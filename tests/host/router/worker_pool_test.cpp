#include "host/router/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>

namespace mg::host {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, RunsEveryTaskBeforeItEnds) {
  std::atomic<int> done = 0;
  {
    WorkerPool pool(2);
    for (int i = 0; i < 100; ++i) pool.submit([&] { ++done; });
  }
  EXPECT_EQ(done, 100);
}

TEST(WorkerPool, BlockedTasksDoNotStarveLaterOnes) {
  // One core thread; three tasks wait until a fourth one runs. A fixed pool would hang here.
  WorkerPool pool(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::latch blocked_finished(3);
  for (int i = 0; i < 3; ++i) {
    pool.submit([&, released] {
      released.wait();
      blocked_finished.count_down();
    });
  }
  pool.submit([&] { release.set_value(); });
  EXPECT_TRUE(released.wait_for(30s) == std::future_status::ready);
  blocked_finished.wait();
  EXPECT_GE(pool.thread_count(), 4u);
}

TEST(WorkerPool, SpareThreadsEndWhenIdle) {
  WorkerPool pool(1, 20ms);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::latch started(4);
  for (int i = 0; i < 4; ++i) {
    pool.submit([&, released] {
      started.count_down();
      released.wait();
    });
  }
  started.wait();
  EXPECT_EQ(pool.thread_count(), 4u);
  release.set_value();
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (pool.thread_count() > 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(pool.thread_count(), 1u);
}

}  // namespace
}  // namespace mg::host
