// Mounting, patching and unmounting one node of the tree, dispatched on its kind.

#include "framework/renderer.h"

namespace mg::ui {
namespace {

// The instance whose render is under way, or null; render_component saves the outer value and puts
// it back after the render returns.
Instance* g_current = nullptr;

}  // namespace

Instance* current_instance() { return g_current; }

namespace detail {

VNode component_node(std::shared_ptr<const ComponentSpec> spec, std::optional<std::string> key) {
  VNode node;
  node.kind = VNode::Kind::Component;
  node.key = std::move(key);
  node.component = std::move(spec);
  return node;
}

}  // namespace detail

// Creates the document node for a text or element but does not insert it; place does that later.
// Every mount raises structure_version_, which is how patch_element learns that its children need
// placing.
std::unique_ptr<Node> Renderer::mount(VNode&& vnode, Node* parent, Instance* owner) {
  ++structure_version_;
  auto node = std::make_unique<Node>();
  node->kind = vnode.kind;
  node->key = std::move(vnode.key);
  node->parent = parent;
  switch (vnode.kind) {
    case VNode::Kind::Empty:
      break;
    case VNode::Kind::Text:
      node->text = std::move(vnode.text);
      node->dom = dom_.create_text(node->text);
      break;
    case VNode::Kind::Element:
      node->tag = vnode.tag;
      node->dom = dom_.create_element(node->tag.view());
      // Grown to the new id plus one with null entries, so lookup is by document id directly: id 7
      // on a table of 5 grows it to 8.
      if (node->dom >= elements_.size()) elements_.resize(node->dom + 1, nullptr);
      elements_[node->dom] = node.get();
      patch_element(*node, std::move(vnode), owner);
      break;
    case VNode::Kind::Fragment:
      reconcile(*node, std::move(vnode.children), owner);
      break;
    case VNode::Kind::Component: {
      node->instance = std::make_shared<Instance>(*this, owner, std::move(vnode.component));
      node->instance->node = node.get();
      render_component(*node, *node->instance);
      break;
    }
  }
  return node;
}

// The caller has already checked that `vnode` is of the same type as `node`, so the existing
// node's kind picks the branch.
void Renderer::patch(Node& node, VNode&& vnode, Instance* owner) {
  switch (node.kind) {
    case VNode::Kind::Empty:
      break;
    case VNode::Kind::Text:
      if (node.text != vnode.text) {
        node.text = std::move(vnode.text);
        dom_.set_text(node.dom, node.text);
      }
      break;
    case VNode::Kind::Element:
      patch_element(node, std::move(vnode), owner);
      break;
    case VNode::Kind::Fragment:
      reconcile(node, std::move(vnode.children), owner);
      break;
    case VNode::Kind::Component: {
      Instance& instance = *node.instance;
      const bool equal_props = vnode.component->same_props(*instance.spec);
      // A memoised component with equal props and no pending state change keeps its old spec and
      // subtree untouched; equal props alone never skip a component that is not memoised.
      if (instance.spec->memoised() && equal_props && !instance.dirty) return;
      instance.spec = std::move(vnode.component);
      // A provider whose value differs passes each linked reader to schedule; a value type without
      // == always counts as different.
      if (instance.spec->provided_context() && !equal_props) {
        instance.consumers.each([this](Instance& reader) { schedule(reader); });
      }
      render_component(node, instance);
      break;
    }
  }
}

// Attributes and handlers first, then the children, then the live properties: a select's value
// can only be chosen once its options exist. The children are placed only when something below
// was mounted, removed or moved. An element without children holds at most one text, written
// as its content; the element never holds both.
void Renderer::patch_element(Node& node, VNode&& vnode, Instance* owner) {
  apply_attributes(node, vnode.props);
  node.props = std::move(vnode.props);
  // Routing is turned on once, the first time the element has handlers or live properties.
  if (!node.routed && (node.props.handlers.any() || node.props.live)) {
    dom_.route_events(node.dom);
    node.routed = true;
  }
  // Mounts, unmounts and moves below all raise structure_version_, so an unchanged value means
  // every child already stands in place.
  const std::uint64_t before = structure_version_;
  if (vnode.children.empty()) {
    if (!node.children.empty()) reconcile(node, {}, owner);
    if (node.text != vnode.text) {
      node.text = std::move(vnode.text);
      dom_.set_text_content(node.dom, node.text);
    }
  } else {
    // Text content is not a tracked child, so it is cleared wholesale before the children are
    // reconciled in.
    if (!node.text.empty()) {
      dom_.remove_all_children(node.dom);
      node.text.clear();
    }
    reconcile(node, std::move(vnode.children), owner);
  }
  if (structure_version_ != before) place_children(node, node.dom, kNoNode);
  sync_live_props(node);
}

// Hook numbering restarts at zero and dirty is cleared before each render; the output becomes the
// node's single child, patched when it is of the same type, else replaced.
void Renderer::render_component(Node& node, Instance& instance) {
  Instance* const outer = g_current;
  g_current = &instance;
  instance.next_hook = 0;
  instance.dirty = false;
  VNode output = instance.spec->render();
  g_current = outer;

  if (node.children.empty()) {
    node.children.push_back(mount(std::move(output), &node, &instance));
  } else if (detail::same_type(*node.children.front(), output)) {
    patch(*node.children.front(), std::move(output), &instance);
  } else {
    replace_child(node, 0, std::move(output), &instance);
  }
  queue_effects(instance);
}

void Renderer::replace_child(Node& parent, std::size_t index, VNode&& vnode, Instance* owner) {
  auto fresh = mount(std::move(vnode), &parent, owner);
  unmount_node(*parent.children[index], true);
  parent.children[index] = std::move(fresh);
}

void Renderer::unmount_node(Node& node, bool detach) {
  unmount_subtree(node, detach);
  release_unmounted();
}

void Renderer::release_unmounted() {
  // Ids gathered by unmount_subtree go to the page in one release call.
  if (released_.empty()) return;
  dom_.release(released_);
  released_.clear();
}

// Each node's children are freed right after their own unmount, while they are still in the
// cache: a second walk to destroy the tree would visit every node again.
void Renderer::unmount_subtree(Node& node, bool detach) {
  ++structure_version_;
  switch (node.kind) {
    case VNode::Kind::Empty:
      break;
    case VNode::Kind::Text:
      // Only an attached node needs removing; below a removed element `detach` is false, since the
      // element's removal takes its descendants with it.
      if (detach && node.attached) dom_.remove(node.dom);
      released_.push_back(node.dom);
      break;
    case VNode::Kind::Element:
      if (detach && node.attached) dom_.remove(node.dom);
      elements_[node.dom] = nullptr;
      for (auto& child : node.children) unmount_subtree(*child, false);
      node.children.clear();
      released_.push_back(node.dom);
      break;
    case VNode::Kind::Fragment:
      for (auto& child : node.children) unmount_subtree(*child, detach);
      node.children.clear();
      break;
    case VNode::Kind::Component: {
      Instance& instance = *node.instance;
      // The instance is marked dead and its pending effects are dropped before the cleanups run;
      // each cleanup is taken out of its slot as it runs, so it runs only once.
      instance.alive = false;
      instance.pending_effects.clear();
      for (auto& hook : instance.hooks) {
        if (auto* effect = dynamic_cast<EffectSlot*>(hook.get()); effect && effect->cleanup) {
          std::exchange(effect->cleanup, nullptr)();
        }
      }
      for (auto& child : node.children) unmount_subtree(*child, detach);
      node.children.clear();
      // Dropping the hook states also drops what they hold: timers, subscriptions, listeners.
      instance.hooks.clear();
      // Readers of this provider are unlinked; their own links stay valid.
      instance.consumers.clear();
      break;
    }
  }
}

}  // namespace mg::ui
