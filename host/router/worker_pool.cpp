#include "host/router/worker_pool.h"

#include <algorithm>
#include <thread>

namespace mg::host {

WorkerPool::WorkerPool(std::size_t core_threads, std::chrono::milliseconds spare_idle_time)
    : core_threads_(std::max<std::size_t>(core_threads, 1)), spare_idle_time_(spare_idle_time) {}

WorkerPool::~WorkerPool() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  work_ready_.notify_all();
  all_ended_.wait(lock, [this] { return threads_ == 0; });
}

void WorkerPool::submit(Task task) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
  if (queue_.size() <= idle_) {
    work_ready_.notify_one();
    return;
  }
  // Every thread is busy (or already claimed by an earlier task): grow. The first threads are
  // the core set and stay; later ones are spares that end when idle.
  const bool core = threads_ < core_threads_;
  ++threads_;
  std::thread([this, core] { work(core); }).detach();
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
  // Never destroyed: the process ends inside the event loop while tasks may still run.
  static WorkerPool* pool = new WorkerPool(std::max(4u, std::thread::hardware_concurrency()));
  return *pool;
}

}  // namespace mg::host
