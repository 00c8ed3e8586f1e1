#pragma once
// The pool that runs command tasks. It is elastic: a task that finds no idle thread gets a new
// one, so tasks blocked for minutes in a native dialog never hold up a save. Threads beyond the
// core set end after a while without work.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace mg::host {

class WorkerPool {
 public:
  using Task = std::function<void()>;

  explicit WorkerPool(std::size_t core_threads,
                      std::chrono::milliseconds spare_idle_time = std::chrono::seconds(30));
  // Runs every task already submitted, then waits for the threads to end.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Starts the task on an idle thread or on a new one; never waits for it.
  void submit(Task task);

  std::size_t thread_count() const;

 private:
  void work(bool core);

  const std::size_t core_threads_;
  const std::chrono::milliseconds spare_idle_time_;
  mutable std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable all_ended_;
  std::deque<Task> queue_;
  std::size_t threads_ = 0;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

// The pool of the running program, made on first use and kept until the process ends.
WorkerPool& command_pool();

}  // namespace mg::host
