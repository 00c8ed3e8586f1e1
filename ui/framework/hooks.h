#pragma once
// Hooks: per-component state kept by call order across renders. Call them unconditionally, in
// the same order on every render, from inside a component's render function.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/renderer.h"
#include "framework/store.h"
#include "framework/tree.h"

namespace mg::ui {

namespace detail {

Instance& require_instance();

template <class T>
struct StateSlot : HookSlot {
  explicit StateSlot(T initial) : value(std::move(initial)) {}
  T value;
};

template <class Tuple>
struct DepsEffectSlot : EffectSlot {
  std::optional<Tuple> deps;
};

template <class F>
std::function<Cleanup()> as_effect(F&& effect) {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  if constexpr (std::is_void_v<R>) {
    return [f = std::forward<F>(effect)]() mutable -> Cleanup {
      f();
      return nullptr;
    };
  } else {
    return [f = std::forward<F>(effect)]() mutable -> Cleanup { return Cleanup(f()); };
  }
}

struct MountOnce {
  bool operator==(const MountOnce&) const = default;
};

}  // namespace detail

// Changes one state value and re-renders its component; does nothing once the component is
// gone, so late answers and timers may call it safely. Equal values re-render nothing.
template <class T>
class Setter {
 public:
  Setter(std::weak_ptr<Instance> owner, detail::StateSlot<T>* slot)
      : owner_(std::move(owner)), slot_(slot) {}

  void operator()(T next) const {
    auto owner = owner_.lock();
    if (!owner || !owner->alive) return;
    if constexpr (std::equality_comparable<T>) {
      if (slot_->value == next) return;
    }
    slot_->value = std::move(next);
    owner->renderer.schedule(*owner);
  }

  // Applies `change` (taking T&) to a copy of the current value.
  template <class F>
  void update(F&& change) const {
    auto owner = owner_.lock();
    if (!owner || !owner->alive) return;
    T next = slot_->value;
    std::forward<F>(change)(next);
    (*this)(std::move(next));
  }

  bool operator==(const Setter& other) const { return slot_ == other.slot_; }

 private:
  std::weak_ptr<Instance> owner_;
  detail::StateSlot<T>* slot_;
};

template <class T>
struct State {
  const T& value;
  Setter<T> set;
};

template <class T>
State<T> use_state(T initial) {
  Instance& self = detail::require_instance();
  auto& slot = self.slot<detail::StateSlot<T>>(
      [&] { return std::make_unique<detail::StateSlot<T>>(std::move(initial)); });
  return State<T>{slot.value, Setter<T>(self.weak_from_this(), &slot)};
}

// Runs `effect` after the commit whenever one of the dependencies differs by value from the last
// render's; the clean-up it may return runs before the next run and on unmount.
template <class F, class... Deps>
void use_effect(F&& effect, const Deps&... deps) {
  static_assert(sizeof...(Deps) > 0, "an effect names its dependencies; see use_mount_effect");
  using Tuple = std::tuple<std::decay_t<Deps>...>;
  Instance& self = detail::require_instance();
  auto& slot = self.slot<detail::DepsEffectSlot<Tuple>>(
      [] { return std::make_unique<detail::DepsEffectSlot<Tuple>>(); });
  Tuple next(deps...);
  if (slot.deps && *slot.deps == next) return;
  slot.deps = std::move(next);
  if (!slot.pending) self.pending_effects.push_back(&slot);
  slot.pending = detail::as_effect(std::forward<F>(effect));
}

// Runs once after the first commit; its clean-up runs on unmount.
template <class F>
void use_mount_effect(F&& effect) {
  use_effect(std::forward<F>(effect), detail::MountOnce{});
}

// A mutable slot that survives renders; changing it does not re-render.
template <class T>
struct Ref {
  T current;
};

namespace detail {
template <class T>
struct RefSlot : HookSlot {
  explicit RefSlot(T initial) : ref{std::move(initial)} {}
  Ref<T> ref;
};
}  // namespace detail

template <class T>
Ref<T>& use_ref(T initial = T{}) {
  Instance& self = detail::require_instance();
  return self
      .slot<detail::RefSlot<T>>(
          [&] { return std::make_unique<detail::RefSlot<T>>(std::move(initial)); })
      .ref;
}

// A function with identity: two callbacks are equal when they are the same object, so a memoised
// child that takes one re-renders only when the callback is really new.
template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
 public:
  Callback() = default;
  explicit Callback(std::function<R(A...)> fn)
      : fn_(std::make_shared<const std::function<R(A...)>>(std::move(fn))) {}
  R operator()(A... args) const { return (*fn_)(std::forward<A>(args)...); }
  explicit operator bool() const { return fn_ && *fn_; }
  bool operator==(const Callback& other) const { return fn_ == other.fn_; }

 private:
  std::shared_ptr<const std::function<R(A...)>> fn_;
};

namespace detail {
template <class Sig, class Tuple>
struct CallbackSlot : HookSlot {
  std::optional<Tuple> deps;
  Callback<Sig> callback;
};
}  // namespace detail

// The same callback object for as long as the dependencies keep their values.
template <class Sig, class F, class... Deps>
Callback<Sig> use_callback(F&& fn, const Deps&... deps) {
  using Tuple = std::tuple<std::decay_t<Deps>...>;
  Instance& self = detail::require_instance();
  auto& slot = self.slot<detail::CallbackSlot<Sig, Tuple>>(
      [] { return std::make_unique<detail::CallbackSlot<Sig, Tuple>>(); });
  Tuple next(deps...);
  if (!slot.deps || !(*slot.deps == next)) {
    slot.deps = std::move(next);
    slot.callback = Callback<Sig>(std::function<Sig>(std::forward<F>(fn)));
  }
  return slot.callback;
}

// Listens for `type` on the whole document while the component is mounted; the handler of the
// latest render is the one called.
void use_document_listener(EventType type, Handler handler);

namespace detail {
template <class T>
struct StoreSlot : HookSlot {
  typename Store<T>::Subscription subscription;
};
}  // namespace detail

// The store's current value; the component re-renders whenever the value really changes.
template <class T>
std::shared_ptr<const T> use_store(Store<T>& store) {
  Instance& self = detail::require_instance();
  bool fresh = false;
  auto& slot = self.slot<detail::StoreSlot<T>>([&] {
    fresh = true;
    return std::make_unique<detail::StoreSlot<T>>();
  });
  if (fresh) {
    slot.subscription = store.subscribe([owner = self.weak_from_this()] {
      if (auto live = owner.lock()) live->renderer.schedule(*live);
    });
  }
  return store.get();
}

}  // namespace mg::ui
