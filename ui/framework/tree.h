#pragma once
// The mounted tree: what the renderer keeps of the last render to diff the next one against.
// Internal to the framework.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/context_readers.h"
#include "framework/dom.h"
#include "framework/vnode.h"

namespace mg::ui {

class Renderer;
class Instance;

struct Node {
  VNode::Kind kind = VNode::Kind::Empty;
  std::optional<std::string> key;
  Name tag;          // element tag
  std::string text;  // a text's content; an element's only text when it has no children
  ElementProps props;
  NodeId dom = kNoNode;   // elements and texts
  bool attached = false;  // whether `dom` has been inserted into its parent yet
  bool moved = false;     // matched out of order: its document nodes go to their new place
  bool routed = false;    // events below it are reported with it (elements acting on events)
  // What the field holds as far as the framework knows: the last value it wrote or an event
  // reported; unknown until the first write, and after a select's options change.
  std::optional<std::string> shown_value;
  std::vector<std::unique_ptr<Node>> children;  // elements, fragments; a component has one
  std::shared_ptr<Instance> instance;           // components
  Node* parent = nullptr;
};

namespace detail {
// Whether `vnode` patches `node` rather than replacing it: the same kind and key, and the same
// tag or component. Always inlined, as matching children calls it for nearly every child.
[[gnu::always_inline]] inline bool same_type(const Node& node, const VNode& vnode);
}  // namespace detail

// One hook's state, kept by call order across renders.
struct HookSlot {
  virtual ~HookSlot() = default;
};

using Cleanup = std::function<void()>;

struct EffectSlot : HookSlot {
  std::function<Cleanup()> pending;  // queued to run after the commit
  Cleanup cleanup;                   // left by the last run
};

// The live state of one mounted component.
class Instance : public std::enable_shared_from_this<Instance> {
 public:
  Instance(Renderer& renderer, Instance* parent, std::shared_ptr<const ComponentSpec> spec)
      : renderer(renderer),
        parent(parent),
        depth(parent ? parent->depth + 1 : 0),
        spec(std::move(spec)) {}

  // The hook slot at the current call position, created by `make` on the first render.
  template <class Slot, class Make>
  Slot& slot(Make&& make) {
    if (next_hook == hooks.size()) hooks.push_back(make());
    return static_cast<Slot&>(*hooks[next_hook++]);
  }

  Renderer& renderer;
  Instance* const parent;  // nearest enclosing component, which outlives this one
  const std::uint32_t depth;
  std::shared_ptr<const ComponentSpec> spec;
  Node* node = nullptr;
  std::vector<std::unique_ptr<HookSlot>> hooks;
  std::size_t next_hook = 0;
  std::vector<EffectSlot*> pending_effects;
  ContextReaders consumers;  // of the context this instance provides
  bool dirty = false;
  bool alive = true;
};

[[gnu::always_inline]] inline bool detail::same_type(const Node& node, const VNode& vnode) {
  if (node.kind != vnode.kind || node.key != vnode.key) return false;
  switch (node.kind) {
    case VNode::Kind::Element:
      return node.tag == vnode.tag;
    case VNode::Kind::Component:
      return node.instance->spec->type() == vnode.component->type();
    default:
      return true;
  }
}

}  // namespace mg::ui
