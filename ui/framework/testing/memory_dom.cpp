/*
 * Keeps an in-memory document as a table of nodes indexed by id, where a freed slot stays null so
 * that a stale id panics in `at`. Elements and texts are created unattached and joined with
 * `insert_before`. `remove` only detaches a node, while `release` frees its slot along with any
 * text child that `set_text_content` made itself. Queries and `html` walk down from the body
 * through `collect` or recursion. User actions first change the field and then call `fire`, which
 * builds the event from the target's current state and hands it to the sink given by
 * `delegate_events`.
 */
#include "framework/testing/memory_dom.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/panic.h"

namespace mg::ui {

// One document node. Texts use `text`, elements use `tag` and the fields after it. `children`
// holds ids in document order, and `parent` is kNoNode while the node is detached.
struct MemoryDom::Node {
  bool is_text = false;
  bool own_text = false;  // made by set_text_content: the framework holds no id for it
  bool routed = false;    // events below it are reported with it
  std::string tag;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string value;       // inputs and text areas
  // The index counts the select's options as `options_of` finds them, at any depth and in document
  // order, not its direct children.
  int chosen_option = -2;  // selects: -2 until chosen, -1 for none
  bool checked = false;
  NodeId parent = kNoNode;
  std::vector<NodeId> children;
};

namespace {

// Returns the value of the first pair with that name, or null. The pointer is valid only while the
// list stays unchanged.
const std::string* find(const std::vector<std::pair<std::string, std::string>>& list,
                        std::string_view name) {
  for (const auto& [n, v] : list) {
    if (n == name) return &v;
  }
  return nullptr;
}

// As the browser bridge tells it: a text area, or an input of a type that takes typed text (an
// input without a type is a text field).
bool takes_text(std::string_view tag,
                const std::vector<std::pair<std::string, std::string>>& attributes) {
  if (tag == "textarea") return true;
  if (tag != "input") return false;
  // Any other type, including an unknown one such as type="email", counts as typed text;
  // type="checkbox" does not.
  static constexpr std::string_view kNotText[] = {"button", "checkbox", "color", "file",  "hidden",
                                                  "image",  "radio",    "range", "reset", "submit"};
  const std::string* kind = find(attributes, "type");
  return !kind || std::find(std::begin(kNotText), std::end(kNotText), *kind) == std::end(kNotText);
}

// Splits on single spaces. Doubled spaces yield an empty piece: "a  b" splits into "a", "", "b",
// and "b" is still found on the third piece. The `<=` lets the last piece be tested after `end`
// falls back to the size.
bool has_class(std::string_view classes, std::string_view wanted) {
  std::size_t start = 0;
  while (start <= classes.size()) {
    std::size_t end = classes.find(' ', start);
    if (end == std::string_view::npos) end = classes.size();
    if (classes.substr(start, end - start) == wanted) return true;
    start = end + 1;
  }
  return false;
}

// Escapes &, < and > everywhere, and a double quote only in attribute values, since `html` wraps
// those values in double quotes.
std::string escape(std::string_view text, bool attribute) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Tags printed with no closing tag. `html` leaves out any children such a node holds.
bool is_void(std::string_view tag) {
  return tag == "input" || tag == "br" || tag == "hr" || tag == "img" || tag == "meta" ||
         tag == "link";
}

}  // namespace

MemoryDom::MemoryDom() {
  // The body is made next, so it gets id 1; `html()` and every query start from it.
  nodes_.emplace_back();  // id 0 means "no node"
  body_ = create_element("body");
}

MemoryDom::~MemoryDom() = default;

// Panics both for ids past the table and for released slots.
MemoryDom::Node& MemoryDom::at(NodeId id) const {
  if (id >= nodes_.size() || !nodes_[id]) MG_PANIC("unknown node id in the in-memory document");
  return *nodes_[id];
}

// Ids grow with each node and slots are never reused, so a released id stays invalid for the rest
// of the document's life.
NodeId MemoryDom::add(std::unique_ptr<Node> node) {
  nodes_.push_back(std::move(node));
  return static_cast<NodeId>(nodes_.size() - 1);
}

NodeId MemoryDom::create_element(std::string_view tag) {
  auto node = std::make_unique<Node>();
  node->tag = tag;
  return add(std::move(node));
}

NodeId MemoryDom::create_text(std::string_view content) {
  auto node = std::make_unique<Node>();
  node->is_text = true;
  node->text = content;
  return add(std::move(node));
}

void MemoryDom::set_text(NodeId text_node, std::string_view content) {
  at(text_node).text = content;
}

// With non-empty content, reuses the element's single self-made text, so repeated updates keep one
// id. Otherwise it drops all children, freeing only the self-made texts, and for non-empty content
// appends a fresh self-made text.
void MemoryDom::set_text_content(NodeId element, std::string_view content) {
  const std::vector<NodeId>& children = at(element).children;
  if (!content.empty() && children.size() == 1 && at(children.front()).own_text) {
    at(children.front()).text = content;
    return;
  }
  remove_all_children(element);
  if (content.empty()) return;
  const NodeId text = create_text(content);
  at(text).own_text = true;
  insert_before(element, text, kNoNode);
}

// Frees only the self-made texts among `children`; the other ids belong to the framework, which
// frees them through `release`.
void MemoryDom::release_own_texts(const std::vector<NodeId>& children) {
  // The framework may have released the other children already.
  for (NodeId child : children) {
    // The null check comes first because an already released child has a null slot that `->` would
    // dereference.
    if (nodes_[child] && nodes_[child]->own_text) nodes_[child].reset();
  }
}

void MemoryDom::set_attribute(NodeId element, std::string_view name, std::string_view value) {
  auto& attributes = at(element).attributes;
  auto it = std::find_if(attributes.begin(), attributes.end(),
                         [&](const auto& a) { return a.first == name; });
  if (it == attributes.end()) {
    attributes.emplace_back(std::string(name), std::string(value));
  } else {
    it->second = value;
  }
}

void MemoryDom::remove_attribute(NodeId element, std::string_view name) {
  std::erase_if(at(element).attributes, [&](const auto& a) { return a.first == name; });
}

// A select's value is that of its chosen option: the one last chosen, else the last option that
// carries `selected`, else the first; an option's value is its `value` attribute or its text.
std::string MemoryDom::read_value(NodeId element) const {
  const Node& node = at(element);
  if (node.tag != "select") return node.value;
  const std::vector<NodeId> options = options_of(element);
  int index = node.chosen_option;
  // -2 means no choice was ever written, so the `selected` markup decides. With options a, b
  // (selected) and c (selected), the loop ends at index 2, and with none selected it stays at 0.
  if (index == -2) {
    index = options.empty() ? -1 : 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (find(at(options[i]).attributes, "selected")) index = static_cast<int>(i);
    }
  }
  // A failed `write_value` leaves -1, and a chosen index can outgrow the options once some are
  // removed; both give an empty value.
  if (index < 0 || index >= static_cast<int>(options.size())) return "";
  const Node& option = at(options[index]);
  if (const std::string* v = find(option.attributes, "value")) return *v;
  return text_content(options[index]);
}

// Counts every call, including the one that `choose` makes and then takes back. For a select it
// picks the first option whose value (its attribute, else its text) equals `value`, and leaves -1
// when none does.
void MemoryDom::write_value(NodeId element, std::string_view value) {
  ++value_writes_;
  Node& node = at(element);
  if (node.tag != "select") {
    node.value = value;
    return;
  }
  const std::vector<NodeId> options = options_of(element);
  node.chosen_option = -1;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Node& option = at(options[i]);
    const std::string* v = find(option.attributes, "value");
    if ((v ? *v : text_content(options[i])) == value) {
      node.chosen_option = static_cast<int>(i);
      break;
    }
  }
}

// Tests only the descendants, never the select itself, so nested options are found in document
// order.
std::vector<NodeId> MemoryDom::options_of(NodeId root) const {
  std::vector<NodeId> out;
  for (NodeId child : at(root).children) {
    collect(
        child, [](const Node& n) { return !n.is_text && n.tag == "option"; }, out);
  }
  return out;
}

// Both writers just store the flag; unlike `write_value`, neither of them is counted.
bool MemoryDom::read_checked(NodeId element) const { return at(element).checked; }
void MemoryDom::write_checked(NodeId element, bool checked) { at(element).checked = checked; }
void MemoryDom::sync_checked(NodeId element, bool checked) { at(element).checked = checked; }

// Detaches the node from any current parent first and counts that as a move, even when the new
// parent is the same one. A `before` of kNoNode appends.
void MemoryDom::insert_before(NodeId parent, NodeId child, NodeId before) {
  Node& moving = at(child);
  if (moving.parent != kNoNode) {
    ++moves_;
    std::erase(at(moving.parent).children, child);
  }
  auto& siblings = at(parent).children;
  auto position =
      before == kNoNode ? siblings.end() : std::find(siblings.begin(), siblings.end(), before);
  if (before != kNoNode && position == siblings.end()) {
    MG_PANIC("insert_before: the reference node is not a child of the parent");
  }
  siblings.insert(position, child);
  moving.parent = parent;
}

// Only detaches: the slot stays alive until `release`. A node that has no parent is left as it is.
void MemoryDom::remove(NodeId node) {
  Node& n = at(node);
  if (n.parent == kNoNode) return;
  std::erase(at(n.parent).children, node);
  n.parent = kNoNode;
}

// Frees each listed slot plus the self-made texts under it. Other children and the parent's list
// are left alone, and an id that is already freed panics in `at`.
void MemoryDom::release(std::span<const NodeId> nodes) {
  for (const NodeId node : nodes) {
    release_own_texts(at(node).children);
    nodes_[node].reset();
  }
}

// Detaches every child but frees only the self-made texts; the framework's own children stay alive
// until it releases them.
void MemoryDom::remove_all_children(NodeId parent) {
  const std::vector<NodeId> children = std::exchange(at(parent).children, {});
  for (NodeId child : children) at(child).parent = kNoNode;
  release_own_texts(children);
}

void MemoryDom::route_events(NodeId element) { at(element).routed = true; }

// Keeps one container and one sink; a later call replaces both.
void MemoryDom::delegate_events(NodeId container, DomEventSink& sink) {
  container_ = container;
  sink_ = &sink;
}

void MemoryDom::listen_on_document(EventType type, bool listening) {
  document_[static_cast<std::size_t>(type)] = listening;
}

// A preorder walk, so results come in document order, and the starting node itself is tested too.
void MemoryDom::collect(NodeId from, const std::function<bool(const Node&)>& match,
                        std::vector<NodeId>& out) const {
  const Node& node = at(from);
  if (match(node)) out.push_back(from);
  for (NodeId child : node.children) collect(child, match, out);
}

// When several elements share an id, the first in document order wins.
NodeId MemoryDom::by_id(std::string_view wanted) const {
  std::vector<NodeId> out;
  collect(
      body_,
      [&](const Node& n) {
        const std::string* v = find(n.attributes, "id");
        return v && *v == wanted;
      },
      out);
  return out.empty() ? kNoNode : out.front();
}

std::vector<NodeId> MemoryDom::by_class(std::string_view class_name) const {
  std::vector<NodeId> out;
  collect(
      body_,
      [&](const Node& n) {
        const std::string* v = find(n.attributes, "class");
        return v && has_class(*v, class_name);
      },
      out);
  return out;
}

std::vector<NodeId> MemoryDom::by_tag(std::string_view tag) const {
  std::vector<NodeId> out;
  collect(
      body_, [&](const Node& n) { return !n.is_text && n.tag == tag; }, out);
  return out;
}

std::vector<NodeId> MemoryDom::children(NodeId node) const { return at(node).children; }
NodeId MemoryDom::parent(NodeId node) const { return at(node).parent; }
std::string MemoryDom::tag(NodeId node) const { return at(node).tag; }

std::optional<std::string> MemoryDom::attribute(NodeId node, std::string_view name) const {
  const std::string* v = find(at(node).attributes, name);
  return v ? std::optional<std::string>(*v) : std::nullopt;
}

std::string MemoryDom::text_content(NodeId node) const {
  const Node& n = at(node);
  if (n.is_text) return n.text;
  std::string out;
  for (NodeId child : n.children) out += text_content(child);
  return out;
}

std::string MemoryDom::html(NodeId node) const {
  const Node& n = at(node);
  if (n.is_text) return escape(n.text, false);
  std::string out = "<" + n.tag;
  for (const auto& [name, value] : n.attributes) {
    out += " " + name + "=\"" + escape(value, true) + "\"";
  }
  out += ">";
  if (is_void(n.tag)) return out;
  for (NodeId child : n.children) out += html(child);
  return out + "</" + n.tag + ">";
}

NodeId MemoryDom::routed_from(NodeId target) const {
  for (NodeId n = target; n != kNoNode; n = at(n).parent) {
    if (at(n).routed) return n;
  }
  return kNoNode;
}

// A node counts as shown only when it is the delegated container or its parent chain reaches it. A
// detached subtree is not shown, even if it holds routed elements.
bool MemoryDom::is_shown(NodeId node) const {
  for (NodeId n = node; n != kNoNode; n = at(n).parent) {
    if (n == container_) return true;
  }
  return false;
}

// The event carries the target's live value, checked flag and text-entry kind. It goes to the
// innermost routed ancestor only when the target is shown. It also goes to the document handler
// whenever that type is being listened for, even from a node outside the container. Without a sink
// nothing is reported.
void MemoryDom::fire(NodeId target, EventType type, std::string_view key, bool shift) {
  Event event;
  event.type = type;
  event.key = key;
  event.shift = shift;
  event.value = read_value(target);
  event.checked = at(target).checked;
  event.text_entry = takes_text(at(target).tag, at(target).attributes);
  const NodeId routed = routed_from(target);
  if (sink_ && routed != kNoNode && is_shown(target)) sink_->on_event(routed, event);
  if (sink_ && document_[static_cast<std::size_t>(type)]) sink_->on_document_event(event);
}

// A disabled element returns before the flip, so it changes nothing and fires nothing. A checkbox
// or radio flips on each click and then fires click, input and change, in that order.
void MemoryDom::click(NodeId element) {
  Node& node = at(element);
  const std::string* kind = find(node.attributes, "type");
  const bool check_box = node.tag == "input" && kind && (*kind == "checkbox" || *kind == "radio");
  if (find(node.attributes, "disabled")) return;  // a disabled control gets no click
  if (check_box) node.checked = !node.checked;
  fire(element, EventType::Click);
  if (check_box) {
    fire(element, EventType::Input);
    fire(element, EventType::Change);
  }
}

// Sets the value directly rather than through `write_value`, so it is not counted as a framework
// write, and no change event follows.
void MemoryDom::type(NodeId element, std::string_view text) {
  at(element).value = text;
  fire(element, EventType::Input);
}

void MemoryDom::choose(NodeId element, std::string_view value) {
  write_value(element, value);
  --value_writes_;  // the user's doing, not the framework's
  fire(element, EventType::Input);
  fire(element, EventType::Change);
}

void MemoryDom::key_down(NodeId target, std::string_view key, bool shift) {
  fire(target == kNoNode ? body_ : target, EventType::KeyDown, key, shift);
}

bool MemoryDom::listening_on_document(EventType type) const {
  return document_[static_cast<std::size_t>(type)];
}

bool MemoryDom::routed(NodeId element) const { return at(element).routed; }

// Counts occupied slots; slot 0 from the constructor is null and is never counted.
std::size_t MemoryDom::live_nodes() const {
  return static_cast<std::size_t>(
      std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return n != nullptr; }));
}

}  // namespace mg::ui
