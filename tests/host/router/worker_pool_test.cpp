/*
 * Checks WorkerPool, which runs submitted tasks on a small set of core threads and adds spare
 * threads up to a bound when tasks are waiting. The tests block tasks on a shared future to hold
 * threads busy, then read thread_count to see how far the pool grew or shrank. Tasks that find
 * every thread busy at the bound wait in a queue, and destroying the pool waits for the queue to
 * drain. A thread-starting function can be passed in, and when it refuses, the pool falls back on
 * the threads it already has.
 */
#include "host/router/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace mg::host {
namespace {

using namespace std::chrono_literals;

// The pool's destructor lets every queued task finish, so done is read only after the scope has
// closed and must reach 100.
TEST(WorkerPool, RunsEveryTaskBeforeItEnds) {
  std::atomic<int> done = 0;
  {
    WorkerPool pool(2, 4);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(pool.submit([&] { ++done; }));
  }
  EXPECT_EQ(done, 100);
}

TEST(WorkerPool, BlockedTasksDoNotStarveLaterOnesWithinTheBound) {
  // One core thread and room for three spares; three tasks wait until a fourth one runs.
  WorkerPool pool(1, 4);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::latch blocked_finished(3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pool.submit([&, released] {
      released.wait();
      blocked_finished.count_down();
    }));
  }
  // This task can run only on a fourth thread, because the first three threads block on released.
  // If the pool stopped growing before its bound, the 30 s wait below would report the failure.
  ASSERT_TRUE(pool.submit([&] { release.set_value(); }));
  EXPECT_TRUE(released.wait_for(30s) == std::future_status::ready);
  blocked_finished.wait();
  EXPECT_EQ(pool.thread_count(), 4u);
}

// With a core of 1 and a bound of 3, exactly 3 of the 2000 blocking tasks start. The other 1997
// queue rather than getting threads of their own. The release then lets the destructor drain all
// 2000.
TEST(WorkerPool, ABurstQueuesOnNoMoreThreadsThanTheBound) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> started = 0;
  std::atomic<int> done = 0;
  {
    WorkerPool pool(1, 3);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_TRUE(pool.submit([&, released] {
        ++started;
        released.wait();
        ++done;
      }));
    }
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (started < 3 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(started, 3);
    EXPECT_EQ(pool.thread_count(), 3u);
    release.set_value();
  }
  EXPECT_EQ(done, 2000);
}

TEST(WorkerPool, SpareThreadsEndWhenIdle) {
  // The third argument is how long a spare thread may sit idle. After the release, the three spare
  // threads end and only the one core thread stays.
  WorkerPool pool(1, 4, 20ms);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::latch started(4);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pool.submit([&, released] {
      started.count_down();
      released.wait();
    }));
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

TEST(WorkerPool, ARefusedThreadLeavesTheTaskToTheThreadsThatExist) {
  struct Case {
    int threads_granted;  // the system starts this many threads, then refuses
    std::size_t expected_threads;
    bool accepted;  // every task is accepted (and run); otherwise each is turned away unrun
  };
  // With 0 threads granted, no thread exists, so every submit returns the starter's error and no
  // task runs. With 1 or 3 granted, that many threads carry all 500 tasks. With 100 granted, the
  // count stops at the bound of 8.
  const Case cases[] = {{0, 0, false}, {1, 1, true}, {3, 3, true}, {100, 8, true}};
  for (const Case& c : cases) {
    std::atomic<int> granted = 0;
    std::atomic<int> ran = 0;
    int accepted = 0;
    {
      WorkerPool pool(2, 8, 30s, [&](std::function<void()> body) -> Status {
        // This error stands for the system refusing a thread. Below the limit,
        // start_detached_thread is the pool's own way of starting one.
        if (granted >= c.threads_granted) return Error{"Resource temporarily unavailable"};
        ++granted;
        return WorkerPool::start_detached_thread(std::move(body));
      });
      for (int i = 0; i < 500; ++i) {
        const Status submitted = pool.submit([&] {
          std::this_thread::sleep_for(10us);
          ++ran;
        });
        if (submitted) {
          ++accepted;
        } else {
          EXPECT_EQ(submitted.error(), "Resource temporarily unavailable");
        }
      }
      EXPECT_EQ(pool.thread_count(), c.expected_threads) << c.threads_granted;
    }
    EXPECT_EQ(accepted, c.accepted ? 500 : 0) << c.threads_granted;
    EXPECT_EQ(ran, accepted) << c.threads_granted;
  }
}

// With a single thread, tasks run serially and in submit order. The running counter catches any
// overlap, and order is a plain vector that only the tasks write to.
TEST(WorkerPool, AOneThreadPoolRunsTasksOneAtATimeInSubmitOrder) {
  std::vector<int> order;
  std::atomic<int> running = 0;
  std::atomic<bool> overlapped = false;
  {
    WorkerPool lane(1, 1);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_TRUE(lane.submit([&, i] {
        if (++running > 1) overlapped = true;
        order.push_back(i);
        --running;
      }));
    }
  }
  ASSERT_EQ(order.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(order[i], i);
  EXPECT_FALSE(overlapped);
}

}  // namespace
}  // namespace mg::host
