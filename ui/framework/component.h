#pragma once
// Function components: a render function and its properties, type-erased into a spec that a
// virtual node carries. Two specs are the same component when their render functions are equal;
// a memoised component is not rendered again while its properties stay equal.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/vnode.h"

namespace mg::ui {

class ComponentSpec {
 public:
  virtual ~ComponentSpec() = default;
  virtual std::uintptr_t type() const = 0;
  virtual VNode render() const = 0;
  // True when `other`, a spec of the same type, carries properties equal to these, so that a
  // memoised component may skip its render.
  virtual bool same_props(const ComponentSpec& other) const = 0;
  virtual bool memoised() const { return false; }
  // A context provider names its context and carries the provided value.
  virtual const void* provided_context() const { return nullptr; }
  virtual const void* provided_value() const { return nullptr; }
};

namespace detail {

template <class P>
using RenderFn = VNode (*)(const P&);
using NullaryRenderFn = VNode (*)();

template <class P, bool Memo>
class FunctionSpec final : public ComponentSpec {
 public:
  FunctionSpec(RenderFn<P> fn, P props) : fn_(fn), props_(std::move(props)) {}
  std::uintptr_t type() const override { return reinterpret_cast<std::uintptr_t>(fn_); }
  VNode render() const override { return fn_(props_); }
  bool same_props(const ComponentSpec& other) const override {
    if constexpr (Memo) {
      return props_ == static_cast<const FunctionSpec&>(other).props_;
    } else {
      return false;
    }
  }
  bool memoised() const override { return Memo; }

 private:
  RenderFn<P> fn_;
  P props_;
};

class NullarySpec final : public ComponentSpec {
 public:
  explicit NullarySpec(NullaryRenderFn fn) : fn_(fn) {}
  std::uintptr_t type() const override { return reinterpret_cast<std::uintptr_t>(fn_); }
  VNode render() const override { return fn_(); }
  bool same_props(const ComponentSpec&) const override { return true; }

 private:
  NullaryRenderFn fn_;
};

VNode component_node(std::shared_ptr<const ComponentSpec> spec, std::optional<std::string> key);

}  // namespace detail

// A component rendered again whenever its parent renders.
template <class P>
VNode component(detail::RenderFn<P> fn, P props, std::optional<std::string> key = std::nullopt) {
  return detail::component_node(
      std::make_shared<detail::FunctionSpec<P, false>>(fn, std::move(props)), std::move(key));
}

inline VNode component(detail::NullaryRenderFn fn, std::optional<std::string> key = std::nullopt) {
  return detail::component_node(std::make_shared<detail::NullarySpec>(fn), std::move(key));
}

// A component rendered again only when its properties change (by value) or its own state does.
template <class P>
requires std::equality_comparable<P> VNode memo(detail::RenderFn<P> fn, P props,
                                                std::optional<std::string> key = std::nullopt) {
  return detail::component_node(
      std::make_shared<detail::FunctionSpec<P, true>>(fn, std::move(props)), std::move(key));
}

}  // namespace mg::ui
