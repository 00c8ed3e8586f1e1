// The render queue, the effect queue and the entry of document events.

#include "framework/renderer.h"

#include <algorithm>

namespace mg::ui {
Renderer::Renderer(Dom& dom) : dom_(dom) {}

Renderer::~Renderer() { unmount(); }

void Renderer::render(NodeId container, VNode root) {
  batch([&] {
    if (!root_) {
      dom_.remove_all_children(container);
      container_ = container;
      dom_.delegate_events(container, *this);
      root_ = mount(std::move(root), nullptr, nullptr);
    } else if (detail::same_type(*root_, root)) {
      patch(*root_, std::move(root), nullptr);
    } else {
      auto fresh = mount(std::move(root), nullptr, nullptr);
      unmount_node(*root_, true);
      root_ = std::move(fresh);
    }
    place(*root_, container_, kNoNode);
  });
}

void Renderer::unmount() {
  if (!root_) return;
  batch([&] {
    unmount_node(*root_, true);
    root_.reset();
  });
}

void Renderer::schedule(Instance& instance) {
  if (!instance.alive || instance.dirty) return;
  instance.dirty = true;
  dirty_.push_back(instance.weak_from_this());
  if (!flushing_ && batch_depth_ == 0) flush();
}

void Renderer::queue_effects(Instance& instance) {
  if (!instance.pending_effects.empty()) effects_.push_back(instance.weak_from_this());
}

// Renders every queued component, shallowest first, so that a parent's pass re-renders its
// children once; then applies the pass to the document and runs the effects it queued, which
// may queue more. Effects come after the commit: one that focuses or measures an element must
// find it in the page.
void Renderer::flush() {
  if (flushing_) return;
  flushing_ = true;
  while (!dirty_.empty() || !effects_.empty()) {
    while (!dirty_.empty()) {
      // Both lists keep their room from pass to pass: most passes render one component.
      queue_.clear();
      for (auto& weak : dirty_) {
        if (auto live = weak.lock()) queue_.push_back(std::move(live));
      }
      dirty_.clear();
      std::stable_sort(queue_.begin(), queue_.end(),
                       [](const auto& a, const auto& b) { return a->depth < b->depth; });
      for (auto& instance : queue_) {
        if (instance->alive && instance->dirty) rerender(*instance);
      }
    }
    queue_.clear();
    dom_.commit();
    run_effects();
  }
  flushing_ = false;
  dom_.commit();
}

void Renderer::rerender(Instance& instance) {
  Node& node = *instance.node;
  render_component(node, instance);
  place(node, dom_parent_of(node), dom_after(node));
}

void Renderer::run_effects() {
  for (auto& weak : std::exchange(effects_, {})) {
    auto instance = weak.lock();
    if (!instance) continue;
    for (EffectSlot* effect : std::exchange(instance->pending_effects, {})) {
      if (!instance->alive) break;
      if (effect->cleanup) std::exchange(effect->cleanup, nullptr)();
      effect->cleanup = std::exchange(effect->pending, nullptr)();
    }
  }
}

void Renderer::on_event(NodeId target, const Event& event) {
  Node* const found = element_at(target);
  if (!found) return;
  note_shown_value(*found, event);
  // Copied first: a handler may change the tree the path was taken from. A copy of an
  // element's handlers shares their slots, so it costs no copy of a handler.
  std::vector<Handlers> path;
  const auto slot = static_cast<std::size_t>(event.type);
  for (const Node* n = found; n; n = n->parent) {
    if (n->kind == VNode::Kind::Element && n->props.handlers[slot]) {
      path.push_back(n->props.handlers);
    }
  }
  // With no handler for this event the field keeps what the user did: a select fires "input"
  // before "change", and the change handler must still read the user's choice.
  if (path.empty()) return;
  batch([&] {
    for (const Handlers& handlers : path) handlers[slot](event);
  });
  // A controlled field shows its state even when the handler left the state as it was.
  if (Node* again = element_at(target)) {
    sync_live_props(*again);
    dom_.commit();
  }
}

void Renderer::on_document_event(const Event& event) {
  std::vector<Handler> listeners;
  for (const auto& [id, entry] : document_listeners_) {
    if (entry.first == event.type) listeners.push_back(entry.second);
  }
  batch([&] {
    for (const Handler& handler : listeners) handler(event);
  });
}

std::uint64_t Renderer::add_document_listener(EventType type, Handler handler) {
  const std::uint64_t id = ++last_listener_id_;
  document_listeners_.emplace(id, std::make_pair(type, std::move(handler)));
  if (document_listening_[static_cast<std::size_t>(type)]++ == 0) {
    dom_.listen_on_document(type, true);
  }
  return id;
}

void Renderer::remove_document_listener(std::uint64_t id) {
  auto found = document_listeners_.find(id);
  if (found == document_listeners_.end()) return;
  const EventType type = found->second.first;
  document_listeners_.erase(found);
  if (--document_listening_[static_cast<std::size_t>(type)] == 0) {
    dom_.listen_on_document(type, false);
  }
}

}  // namespace mg::ui
