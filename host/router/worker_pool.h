#pragma once
// The pool that runs command tasks: a bounded set of threads over one queue. Threads start on
// demand up to the bound; those beyond the core set end after a while without work. A burst of
// calls therefore queues instead of asking the system for a thread per call, and a thread the
// system refuses leaves the task queued for the threads that exist. Tasks start in the order
// they were submitted, so a pool of one thread is an ordered lane.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "common/result.h"

namespace mg::host {

class WorkerPool {
 public:
  using Task = std::function<void()>;
  // Starts `body` on a new detached thread; fails with the system's reason.
  using ThreadStarter = std::function<Status(std::function<void()> body)>;

  WorkerPool(std::size_t core_threads, std::size_t max_threads,
             std::chrono::milliseconds spare_idle_time = std::chrono::seconds(30),
             ThreadStarter start_thread = start_detached_thread);
  // Runs every task already submitted, then waits for the threads to end.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues the task; never waits for it. Fails only when the pool has no thread and the system
  // refuses to start one: the task is then dropped unrun and the caller answers for it.
  Status submit(Task task);

  std::size_t thread_count() const;

  static Status start_detached_thread(std::function<void()> body);

 private:
  void work(bool core);

  const std::size_t core_threads_;
  const std::size_t max_threads_;
  const std::chrono::milliseconds spare_idle_time_;
  const ThreadStarter start_thread_;
  mutable std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable all_ended_;
  std::deque<Task> queue_;
  std::size_t threads_ = 0;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

// The pools of the running program, made on first use and kept until the process ends: one for
// commands that may wait for the user in a dialog, and the one-thread lane of the library
// commands, which therefore take effect one whole command after the other, in the order sent.
WorkerPool& command_pool();
WorkerPool& library_lane();

}  // namespace mg::host
