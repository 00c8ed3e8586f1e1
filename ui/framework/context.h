#pragma once
// Context: a value provided to a whole subtree and read, as an optional value, by any component
// below the provider. Readers re-render when the provided value changes.

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/component.h"
#include "framework/hooks.h"

namespace mg::ui {

template <class T>
class Context {
 public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
};

namespace detail {

template <class T>
class ProviderSpec final : public ComponentSpec {
 public:
  ProviderSpec(const Context<T>& context, T value, Children children)
      : context_(context), value_(std::move(value)), children_(std::move(children)) {}
  std::uintptr_t type() const override { return reinterpret_cast<std::uintptr_t>(&context_); }
  VNode render() const override { return fragment(children_); }
  bool same_props(const ComponentSpec& other) const override {
    if constexpr (std::equality_comparable<T>) {
      return value_ == static_cast<const ProviderSpec&>(other).value_;
    } else {
      return false;
    }
  }
  const void* provided_context() const override { return &context_; }
  const void* provided_value() const override { return &value_; }

 private:
  const Context<T>& context_;
  T value_;
  Children children_;
};

struct ConsumerSlot : HookSlot {
  ReaderLink link;
};

}  // namespace detail

template <class T>
VNode provide(const Context<T>& context, T value, Children children) {
  return detail::component_node(
      std::make_shared<detail::ProviderSpec<T>>(context, std::move(value), std::move(children)),
      std::nullopt);
}

// The value of the nearest provider above, or null when there is none. The pointer is valid for
// the current render.
template <class T>
const T* use_context(const Context<T>& context) {
  Instance& self = detail::require_instance();
  auto& slot =
      self.slot<detail::ConsumerSlot>([] { return std::make_unique<detail::ConsumerSlot>(); });
  for (Instance* p = self.parent; p; p = p->parent) {
    if (p->spec->provided_context() != &context) continue;
    if (!slot.link.linked()) p->consumers.add(slot.link, self);
    return static_cast<const T*>(p->spec->provided_value());
  }
  return nullptr;
}

}  // namespace mg::ui
