#pragma once
// Renders a component tree into one container of a document and keeps it up to date: state
// changes queue their component, and one pass renders the queue parent-first, patches the
// document and then runs the effects. Events from the document arrive here.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/dom.h"
#include "framework/tree.h"
#include "framework/vnode.h"

namespace mg::ui {

class Renderer final : private DomEventSink {
 public:
  explicit Renderer(Dom& dom);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The first call empties `container` and mounts `root` into it; later calls patch the tree.
  void render(NodeId container, VNode root);
  // Removes the whole tree, running every clean-up.
  void unmount();

  // Runs `work` with re-renders held back until it ends (nested batches end with the outer one).
  template <class F>
  void batch(F&& work) {
    ++batch_depth_;
    std::forward<F>(work)();
    --batch_depth_;
    if (batch_depth_ == 0) flush();
  }

  Dom& dom() { return dom_; }

  // For the hooks.
  void schedule(Instance& instance);
  std::uint64_t add_document_listener(EventType type, Handler handler);
  void remove_document_listener(std::uint64_t id);
  void queue_effects(Instance& instance);

 private:
  void on_event(NodeId target, const Event& event) override;
  void on_document_event(const Event& event) override;
  void flush();
  void rerender(Instance& instance);
  void run_effects();

  // diff.cpp
  std::unique_ptr<Node> mount(VNode&& vnode, Node* parent, Instance* owner);
  void patch(Node& node, VNode&& vnode, Instance* owner);
  // Unmounts a subtree and forgets its document ids at once.
  void unmount_node(Node& node, bool detach);
  // Unmounts a subtree, freeing it as it goes and noting its ids in `released_`; only a root
  // (`detach`) is removed from the document, its descendants leave with it.
  void unmount_subtree(Node& node, bool detach);
  void release_unmounted();
  void render_component(Node& node, Instance& instance);
  void patch_element(Node& node, VNode&& vnode, Instance* owner);
  void replace_child(Node& parent, std::size_t index, VNode&& vnode, Instance* owner);
  // children.cpp
  void reconcile(Node& parent, std::vector<VNode>&& next, Instance* owner);
  void clear_children(Node& parent);
  // Unmounts the old children left over, then patches the matched ones and mounts the others.
  void update_children(Node& parent, std::vector<std::unique_ptr<Node>>& leftovers,
                       std::vector<std::unique_ptr<Node>>& matched, std::vector<VNode>&& next,
                       Instance* owner);
  NodeId place_children(Node& parent, NodeId dom_parent, NodeId before, bool force = false);
  NodeId place(Node& node, NodeId dom_parent, NodeId before, bool force = false);
  NodeId dom_parent_of(const Node& node) const;
  NodeId dom_after(const Node& node) const;
  // props.cpp
  void apply_attributes(Node& node, const ElementProps& next);
  void sync_live_props(Node& node);
  void note_shown_value(Node& node, const Event& event);

  Dom& dom_;
  NodeId container_ = kNoNode;
  std::unique_ptr<Node> root_;
  // Every mounted element by its document id (ids are small numbers, used again once released).
  std::vector<Node*> elements_;
  Node* element_at(NodeId id) const { return id < elements_.size() ? elements_[id] : nullptr; }
  // Ids of the nodes just unmounted, handed back to the document in one call.
  std::vector<NodeId> released_;
  std::vector<std::weak_ptr<Instance>> dirty_;
  std::vector<std::shared_ptr<Instance>> queue_;  // the pass being rendered, shallowest first
  std::vector<std::weak_ptr<Instance>> effects_;
  // Counts mounts, removals and moves, so that a patch can tell whether its children moved.
  std::uint64_t structure_version_ = 0;
  int batch_depth_ = 0;
  bool flushing_ = false;
  std::map<std::uint64_t, std::pair<EventType, Handler>> document_listeners_;
  std::uint64_t last_listener_id_ = 0;
  std::array<int, kEventTypeCount> document_listening_{};
};

// The component being rendered (null outside a render); hooks use it.
Instance* current_instance();

}  // namespace mg::ui
