// Matching a new list of children against the mounted one (by key first, else by position and
// type) and then moving the document nodes into the new order.

#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/increasing_run.h"
#include "framework/renderer.h"

namespace mg::ui {
namespace {

using NodeList = std::vector<std::unique_ptr<Node>>;

// A new list of children matched against the old one. The children matched at either end keep
// their places; only those of the middle, between `head` and `next_end`, can have moved.
struct Matching {
  NodeList old;
  NodeList matched;  // by new position; empty where a fresh node is mounted
  std::size_t head = 0;
  std::size_t old_end = 0;
  std::size_t next_end = 0;
  // For each new child of the middle, the old position it was matched from, or kNoPosition.
  std::vector<std::size_t> old_positions;
  bool any_keyed = false;
};

// Children that keep their places at the start are matched without the key table: an update,
// an append or a removal from the middle hashes few keys or none.
std::size_t kept_head(const NodeList& old, const std::vector<VNode>& next) {
  std::size_t head = 0;
  while (head < old.size() && head < next.size() && detail::same_type(*old[head], next[head])) {
    ++head;
  }
  return head;
}

// The ends: the kept head, then from the end only keyed children, so that unkeyed ones keep
// matching by position.
void match_ends(Matching& m, const std::vector<VNode>& next) {
  for (std::size_t i = 0; i < m.head; ++i) m.matched[i] = std::move(m.old[i]);
  m.old_end = m.old.size();
  m.next_end = next.size();
  while (m.old_end > m.head && m.next_end > m.head && next[m.next_end - 1].key &&
         detail::same_type(*m.old[m.old_end - 1], next[m.next_end - 1])) {
    m.matched[--m.next_end] = std::move(m.old[--m.old_end]);
  }
}

// A keyed child still at its old place is matched there; only the others go through the key
// table, so two swapped rows hash two keys rather than the whole list.
void match_in_place(Matching& m, const std::vector<VNode>& next) {
  for (std::size_t i = m.head; i < m.next_end && i < m.old_end; ++i) {
    if (next[i].key && m.old[i]->key && detail::same_type(*m.old[i], next[i])) {
      m.matched[i] = std::move(m.old[i]);
      m.old_positions[i - m.head] = i;
      m.any_keyed = true;
    }
  }
}

// The rest of the middle: keyed children by key, unkeyed ones by position. The first of two
// equal keys is matched; a repeated key simply mounts a fresh node.
void match_moved(Matching& m, const std::vector<VNode>& next) {
  std::unordered_map<std::string_view, std::size_t> keyed;
  for (std::size_t i = m.head; i < m.old_end; ++i) {
    if (m.old[i] && m.old[i]->key) {
      if (keyed.empty()) keyed.reserve(m.old_end - m.head);
      keyed.try_emplace(*m.old[i]->key, i);
    }
  }
  m.any_keyed = m.any_keyed || !keyed.empty();
  for (std::size_t i = m.head; i < m.next_end; ++i) {
    if (m.matched[i]) continue;
    std::size_t from = m.old.size();
    if (next[i].key) {
      if (auto it = keyed.find(*next[i].key); it != keyed.end()) {
        from = it->second;
        keyed.erase(it);
      }
    } else if (i < m.old_end && m.old[i] && !m.old[i]->key) {
      from = i;
    }
    if (from < m.old.size() && m.old[from] && detail::same_type(*m.old[from], next[i])) {
      m.matched[i] = std::move(m.old[from]);
      m.old_positions[i - m.head] = from;
    }
  }
}

Matching match_children(NodeList&& old, const std::vector<VNode>& next, std::size_t head) {
  Matching m;
  m.old = std::move(old);
  m.matched.resize(next.size());
  m.head = head;
  match_ends(m, next);
  m.old_positions.assign(m.next_end - m.head, kNoPosition);
  match_in_place(m, next);
  match_moved(m, next);
  return m;
}

// Old positions matter only where keys can reorder the children.
bool in_order(const Matching& m) {
  if (!m.any_keyed) return true;
  std::size_t last_position = 0;
  for (const std::size_t from : m.old_positions) {
    if (from == kNoPosition) continue;
    if (from < last_position) return false;
    last_position = from;
  }
  return true;
}

// Only the children outside the longest run of old positions move: two swapped rows cost two
// moves, not a pass over the list. The matched ends stay where they are. Returns how many move.
std::size_t mark_moves(Matching& m) {
  const std::vector<bool> stays = longest_increasing_run(m.old_positions);
  std::size_t moves = 0;
  for (std::size_t i = 0; i < stays.size(); ++i) {
    if (m.matched[m.head + i] && !stays[i]) {
      m.matched[m.head + i]->moved = true;
      ++moves;
    }
  }
  return moves;
}

}  // namespace

void Renderer::reconcile(Node& parent, std::vector<VNode>&& next, Instance* owner) {
  if (next.empty() && parent.kind == VNode::Kind::Element && !parent.children.empty()) {
    clear_children(parent);
    return;
  }
  const std::size_t head = kept_head(parent.children, next);
  // The common patch: every child kept its place, so the list is patched where it stands.
  if (head == next.size() && head == parent.children.size()) {
    for (std::size_t i = 0; i < head; ++i) patch(*parent.children[i], std::move(next[i]), owner);
    return;
  }
  Matching matching = match_children(std::move(parent.children), next, head);
  if (!in_order(matching)) structure_version_ += mark_moves(matching);
  update_children(parent, matching.old, matching.matched, std::move(next), owner);
  parent.children = std::move(matching.matched);
}

// An element emptied of every child: one call clears it instead of one removal per child.
void Renderer::clear_children(Node& parent) {
  dom_.remove_all_children(parent.dom);
  for (auto& child : std::exchange(parent.children, {})) unmount_subtree(*child, false);
  release_unmounted();
}

// Removed nodes go first, so that their clean-ups run before new effects.
void Renderer::update_children(Node& parent, NodeList& leftovers, NodeList& matched,
                               std::vector<VNode>&& next, Instance* owner) {
  for (auto& leftover : leftovers) {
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
