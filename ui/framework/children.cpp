// Matching a new list of children against the mounted one (by key first, else by position and
// type) and then moving the document nodes into the new order.

#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/increasing_run.h"
#include "framework/renderer.h"

namespace mg::ui {
void Renderer::reconcile(Node& parent, std::vector<VNode>&& next, Instance* owner) {
  // An element emptied of every child: one call clears it instead of one removal per child.
  if (next.empty() && parent.kind == VNode::Kind::Element && !parent.children.empty()) {
    dom_.remove_all_children(parent.dom);
    for (auto& child : std::exchange(parent.children, {})) unmount_subtree(*child, false);
    release_unmounted();
    return;
  }
  // Children that keep their places at either end are matched without the key table: an update,
  // an append or a removal from the middle hashes few keys or none. From the end only keyed
  // children match, so that unkeyed ones keep matching by position.
  std::size_t head = 0;
  while (head < parent.children.size() && head < next.size() &&
         detail::same_type(*parent.children[head], next[head])) {
    ++head;
  }
  // The common patch: every child kept its place, so the list is patched where it stands.
  if (head == next.size() && head == parent.children.size()) {
    for (std::size_t i = 0; i < head; ++i) patch(*parent.children[i], std::move(next[i]), owner);
    return;
  }
  std::vector<std::unique_ptr<Node>> old = std::move(parent.children);
  std::vector<std::unique_ptr<Node>> matched(next.size());
  for (std::size_t i = 0; i < head; ++i) matched[i] = std::move(old[i]);
  std::size_t old_end = old.size();
  std::size_t next_end = next.size();
  while (old_end > head && next_end > head && next[next_end - 1].key &&
         detail::same_type(*old[old_end - 1], next[next_end - 1])) {
    matched[--next_end] = std::move(old[--old_end]);
  }

  // A keyed child still at its old place is matched there; only the others go through the key
  // table, so two swapped rows hash two keys rather than the whole list.
  const std::size_t middle = next_end - head;
  std::vector<std::size_t> old_positions(middle, kNoPosition);
  bool any_keyed = false;
  for (std::size_t i = head; i < next_end && i < old_end; ++i) {
    if (next[i].key && old[i]->key && detail::same_type(*old[i], next[i])) {
      matched[i] = std::move(old[i]);
      old_positions[i - head] = i;
      any_keyed = true;
    }
  }
  // The first of two equal keys is matched; a repeated key simply mounts a fresh node.
  std::unordered_map<std::string_view, std::size_t> keyed;
  for (std::size_t i = head; i < old_end; ++i) {
    if (old[i] && old[i]->key) {
      if (keyed.empty()) keyed.reserve(old_end - head);
      keyed.try_emplace(*old[i]->key, i);
    }
  }
  any_keyed = any_keyed || !keyed.empty();
  for (std::size_t i = head; i < next_end; ++i) {
    if (matched[i]) continue;
    std::size_t from = old.size();
    if (next[i].key) {
      if (auto it = keyed.find(*next[i].key); it != keyed.end()) {
        from = it->second;
        keyed.erase(it);
      }
    } else if (i < old_end && old[i] && !old[i]->key) {
      from = i;
    }
    if (from < old.size() && old[from] && detail::same_type(*old[from], next[i])) {
      matched[i] = std::move(old[from]);
      old_positions[i - head] = from;
    }
  }
  // Old positions matter only where keys can reorder the children.
  bool in_order = true;
  if (any_keyed) {
    std::size_t last_position = 0;
    for (const std::size_t from : old_positions) {
      if (from == kNoPosition) continue;
      if (from < last_position) in_order = false;
      last_position = from;
    }
  }
  // Only the children outside the longest run of old positions move: two swapped rows cost
  // two moves, not a pass over the list. The matched ends stay where they are.
  if (!in_order) {
    const std::vector<bool> stays = longest_increasing_run(old_positions);
    for (std::size_t i = 0; i < stays.size(); ++i) {
      if (matched[head + i] && !stays[i]) {
        matched[head + i]->moved = true;
        ++structure_version_;
      }
    }
  }

  // Removed nodes go first, so that their clean-ups run before new effects.
  for (auto& leftover : old) {
    if (leftover) unmount_subtree(*leftover, true);
  }
  release_unmounted();
  for (std::size_t i = 0; i < next.size(); ++i) {
    if (matched[i]) {
      patch(*matched[i], std::move(next[i]), owner);
    } else {
      matched[i] = mount(std::move(next[i]), &parent, owner);
    }
  }
  parent.children = std::move(matched);
}

// Walks the children from the last to the first, inserting each new or moved document node
// before the one that must follow it; the others already stand in order, so nothing is read
// back from the document.
NodeId Renderer::place_children(Node& parent, NodeId dom_parent, NodeId before, bool force) {
  for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
    before = place(**it, dom_parent, before, force);
  }
  return before;
}

NodeId Renderer::place(Node& node, NodeId dom_parent, NodeId before, bool force) {
  const bool moving = force || std::exchange(node.moved, false);
  switch (node.kind) {
    case VNode::Kind::Empty:
      return before;
    case VNode::Kind::Text:
    case VNode::Kind::Element:
      if (moving || !node.attached) {
        dom_.insert_before(dom_parent, node.dom, before);
        node.attached = true;
      }
      return node.dom;
    case VNode::Kind::Fragment:
    case VNode::Kind::Component:
      return place_children(node, dom_parent, before, moving);
  }
  return before;
}

NodeId Renderer::dom_parent_of(const Node& node) const {
  for (const Node* p = node.parent; p; p = p->parent) {
    if (p->kind == VNode::Kind::Element) return p->dom;
  }
  return container_;
}

namespace {
NodeId first_dom(const Node& node) {
  if (node.kind == VNode::Kind::Element || node.kind == VNode::Kind::Text) return node.dom;
  for (const auto& child : node.children) {
    if (NodeId found = first_dom(*child)) return found;
  }
  return kNoNode;
}
}  // namespace

// The document node that follows `node`'s range inside its document parent.
NodeId Renderer::dom_after(const Node& node) const {
  const Node* current = &node;
  for (const Node* p = node.parent; p; current = p, p = p->parent) {
    bool after = false;
    for (const auto& sibling : p->children) {
      if (after) {
        if (NodeId found = first_dom(*sibling)) return found;
      } else if (sibling.get() == current) {
        after = true;
      }
    }
    if (p->kind == VNode::Kind::Element) return kNoNode;
  }
  return kNoNode;
}

}  // namespace mg::ui
