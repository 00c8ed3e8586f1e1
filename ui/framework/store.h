#pragma once
// A shared store of one immutable value. An update copies the value, applies the change to the
// copy and keeps it only when it differs; subscribers hear of real changes only, synchronously.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mg::ui {

template <class T>
class Store {
 public:
  using Listener = std::function<void()>;

  explicit Store(T initial = T{}) : value_(std::make_shared<const T>(std::move(initial))) {}

  const std::shared_ptr<const T>& get() const { return value_; }
  const T& value() const { return *value_; }

  // Applies `change` (a callable taking T&) to a copy; answers whether the value changed.
  template <class F>
  bool update(F&& change) {
    T next = *value_;
    std::forward<F>(change)(next);
    return replace(std::move(next));
  }

  bool replace(T next) {
    if (next == *value_) return false;
    value_ = std::make_shared<const T>(std::move(next));
    notify();
    return true;
  }

  // Subscribes until the returned handle is reset or destroyed.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Store* store, std::uint64_t id) : store_(store), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        reset();
        store_ = std::exchange(other.store_, nullptr);
        id_ = other.id_;
      }
      return *this;
    }
    ~Subscription() { reset(); }
    void reset() {
      if (store_) std::exchange(store_, nullptr)->unsubscribe(id_);
    }

   private:
    Store* store_ = nullptr;
    std::uint64_t id_ = 0;
  };

  [[nodiscard]] Subscription subscribe(Listener listener) {
    const std::uint64_t id = ++last_id_;
    auto next = std::make_shared<std::vector<Entry>>(*listeners_);
    next->push_back({id, std::make_shared<Slot>(Slot{std::move(listener), true})});
    listeners_ = std::move(next);
    return Subscription(this, id);
  }

 private:
  struct Slot {
    Listener listener;
    bool active;
  };
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Slot> slot;
  };

  void unsubscribe(std::uint64_t id) {
    auto next = std::make_shared<std::vector<Entry>>(*listeners_);
    std::erase_if(*next, [id](const Entry& e) {
      if (e.id == id) e.slot->active = false;
      return e.id == id;
    });
    listeners_ = std::move(next);
  }

  // Listeners may subscribe or unsubscribe while being notified: iterate over a snapshot, and
  // skip a listener that an earlier one removed.
  void notify() {
    const auto snapshot = listeners_;
    for (const Entry& entry : *snapshot) {
      if (entry.slot->active) entry.slot->listener();
    }
  }

  std::shared_ptr<const T> value_;
  std::shared_ptr<std::vector<Entry>> listeners_ = std::make_shared<std::vector<Entry>>();
  std::uint64_t last_id_ = 0;
};

}  // namespace mg::ui
