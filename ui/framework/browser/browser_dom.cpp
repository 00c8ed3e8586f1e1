/*
 * Implements the document for the browser by turning each Dom call into an opcode and its words in
 * the command buffer, which commit() sends to the page's interpreter in one go. Node ids are
 * handed out here from a counter that starts at the body's id, and released ids are reused, the
 * last released first. User events come back through the bridge's event receiver, which this
 * object registers when constructed and clears when destroyed. Each event is decoded from its flag
 * bits and passed to the sink that delegate_events set, either for a node or for the document.
 */
#include "framework/browser/browser_dom.h"

#include <string>
#include <utility>

#include "framework/browser/button_keys.h"
#include "framework/browser/dom_interpreter.h"

namespace mg::ui {

using browser::EventFlag;
using browser::Op;

// Starting the counter at the body's id makes the first fresh id the one right after it.
BrowserDom::BrowserDom() : last_id_(browser::kBodyId) { browser::set_event_receiver(this); }

BrowserDom::~BrowserDom() { browser::set_event_receiver(nullptr); }

NodeId BrowserDom::body() { return browser::kBodyId; }

// Ids of released nodes are used again; the page forgot them in the same order.
NodeId BrowserDom::next_id() {
  if (free_.empty()) return ++last_id_;
  const NodeId id = free_.back();
  free_.pop_back();
  return id;
}

NodeId BrowserDom::create_element(std::string_view tag) {
  const NodeId id = next_id();
  const auto name = commands_.shared(tag);
  commands_.op(Op::CreateElement, {id, name.first, name.second});
  return id;
}

NodeId BrowserDom::create_text(std::string_view content) {
  const NodeId id = next_id();
  const auto text = commands_.carried(content);
  commands_.op(Op::CreateText, {id, text.first, text.second});
  return id;
}

void BrowserDom::set_text(NodeId text_node, std::string_view content) {
  const auto text = commands_.carried(content);
  commands_.op(Op::SetText, {text_node, text.first, text.second});
}

void BrowserDom::set_text_content(NodeId element, std::string_view content) {
  const auto text = commands_.carried(content);
  commands_.op(Op::SetTextContent, {element, text.first, text.second});
}

void BrowserDom::set_attribute(NodeId element, std::string_view name, std::string_view value) {
  const auto n = commands_.shared(name);
  const auto v = commands_.shared(value);
  commands_.op(Op::SetAttribute, {element, n.first, n.second, v.first, v.second});
}

void BrowserDom::remove_attribute(NodeId element, std::string_view name) {
  const auto n = commands_.shared(name);
  commands_.op(Op::RemoveAttribute, {element, n.first, n.second});
}

void BrowserDom::write_value(NodeId element, std::string_view value) {
  const auto v = commands_.carried(value);
  commands_.op(Op::SetValue, {element, v.first, v.second});
}

void BrowserDom::sync_checked(NodeId element, bool checked) {
  commands_.op(Op::SyncChecked, {element, checked ? 1u : 0u});
}

void BrowserDom::insert_before(NodeId parent, NodeId child, NodeId before) {
  commands_.op(Op::InsertBefore, {parent, child, before});
}

void BrowserDom::remove(NodeId node) { commands_.op(Op::Remove, {node}); }

// The count goes first so the interpreter knows how many id words follow. The ids are then kept
// for reuse, so the last id in the span is the first one next_id hands out again.
void BrowserDom::release(std::span<const NodeId> nodes) {
  if (nodes.empty()) return;
  commands_.op(Op::Release, {static_cast<std::uint32_t>(nodes.size())});
  commands_.words(nodes);
  free_.insert(free_.end(), nodes.begin(), nodes.end());
}

void BrowserDom::remove_all_children(NodeId parent) { commands_.op(Op::RemoveChildren, {parent}); }

void BrowserDom::route_events(NodeId element) { commands_.op(Op::RouteEvents, {element}); }

void BrowserDom::commit() { commands_.send(); }

// Queued commands are sent before the lookup, so the container the interpreter finds by id has
// already been created on the page when listeners are attached to it.
void BrowserDom::delegate_events(NodeId container, DomEventSink& sink) {
  sink_ = &sink;
  commit();
  const emscripten::val root = browser::dom_interpreter().call<emscripten::val>("node", container);
  browser::bridge().call<void>("listen", root);
  browser::press_role_buttons_by_key(root);
}

void BrowserDom::listen_on_document(EventType type, bool listening) {
  browser::bridge().call<void>("listenOnDocument", static_cast<int>(type), listening);
}

static_assert(kEventTypeCount <= EventFlag::TypeMask + 1,
              "the event flag's type bits hold every type");

// The texts are copied before any handler runs: an event the handler causes reuses the inbox.
void BrowserDom::receive_event(int target, int flag, std::string_view value, std::string_view key) {
  if (!sink_) return;
  Event event;
  // The low bits hold the event type, and the static_assert above keeps every type within them.
  // Each other bit is a single yes-or-no flag.
  event.type = static_cast<EventType>(flag & EventFlag::TypeMask);
  event.checked = (flag & EventFlag::Checked) != 0;
  event.text_entry = (flag & EventFlag::TextEntry) != 0;
  event.shift = (flag & EventFlag::Shift) != 0;
  event.value = value;
  event.key = key;
  // A target of 0 marks an event that was heard on the document rather than on a routed element.
  if (target != 0) {
    sink_->on_event(static_cast<NodeId>(target), event);
  } else {
    sink_->on_document_event(event);
  }
}

}  // namespace mg::ui
