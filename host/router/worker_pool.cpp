#include "host/router/worker_pool.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace mg::host {

WorkerPool::WorkerPool(std::size_t core_threads, std::size_t max_threads,
                       std::chrono::milliseconds spare_idle_time, ThreadStarter start_thread)
    : core_threads_(std::max<std::size_t>(core_threads, 1)),
      max_threads_(std::max(max_threads, core_threads_)),
      spare_idle_time_(spare_idle_time),
      start_thread_(std::move(start_thread)) {}

WorkerPool::~WorkerPool() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  work_ready_.notify_all();
  all_ended_.wait(lock, [this] { return threads_ == 0; });
}

Status WorkerPool::start_detached_thread(std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
  } catch (const std::system_error& error) {
    return Error{error.what()};
  }
  return {};
}

Status WorkerPool::submit(Task task) {
  std::lock_guard lock(mutex_);
  if (queue_.size() < idle_) {
    queue_.push_back(std::move(task));
    work_ready_.notify_one();
    return {};
  }
  if (threads_ < max_threads_) {
    // The first threads are the core set and stay; later ones are spares that end when idle.
    const bool core = threads_ < core_threads_;
    if (Status started = start_thread_([this, core] { work(core); }); started) {
      ++threads_;
    } else if (threads_ == 0) {
      return started;
    }
  }
  queue_.push_back(std::move(task));
  work_ready_.notify_one();
  return {};
}

std::size_t WorkerPool::thread_count() const {
  std::lock_guard lock(mutex_);
  return threads_;
}

void WorkerPool::work(bool core) {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    const auto has_work = [this] { return !queue_.empty() || stopping_; };
    bool woke = true;
    if (core) {
      work_ready_.wait(lock, has_work);
    } else {
      woke = work_ready_.wait_for(lock, spare_idle_time_, has_work);
    }
    --idle_;
    if (queue_.empty()) {
      if (stopping_ || !woke) break;
      continue;
    }
    Task task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  --threads_;
  // Notified under the lock: the destructor cannot return before this thread lets go of it.
  all_ended_.notify_all();
}

WorkerPool& command_pool() {
  // Never destroyed: the process ends inside the event loop while tasks may still run. Dialog
  // commands wait for the user on these threads; the bound keeps a burst of calls queued.
  static WorkerPool* pool =
      new WorkerPool(4, std::max(8u, 2 * std::thread::hardware_concurrency()));
  return *pool;
}

WorkerPool& library_lane() {
  static WorkerPool* lane = new WorkerPool(1, 1);
  return *lane;
}

}  // namespace mg::host
