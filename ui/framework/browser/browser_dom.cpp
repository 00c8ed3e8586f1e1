#include "framework/browser/browser_dom.h"

#include <string>

namespace mg::ui {

using emscripten::val;

namespace {
val text(std::string_view s) { return val(std::string(s)); }
}  // namespace

BrowserDom::BrowserDom() : document_(val::global("document")) {
  nodes_.push_back(val::undefined());
  body_ = keep(document_["body"]);
  browser::set_dom_receiver(this);
}

BrowserDom::~BrowserDom() { browser::set_dom_receiver(nullptr); }

NodeId BrowserDom::keep(val node) {
  NodeId id;
  if (free_.empty()) {
    id = static_cast<NodeId>(nodes_.size());
    nodes_.push_back(val::undefined());
  } else {
    id = free_.back();
    free_.pop_back();
  }
  node.set("__mg", id);
  nodes_[id] = std::move(node);
  return id;
}

NodeId BrowserDom::create_element(std::string_view tag) {
  return keep(document_.call<val>("createElement", text(tag)));
}

NodeId BrowserDom::create_text(std::string_view content) {
  return keep(document_.call<val>("createTextNode", text(content)));
}

void BrowserDom::set_text(NodeId text_node, std::string_view content) {
  nodes_[text_node].set("nodeValue", text(content));
}

void BrowserDom::set_attribute(NodeId element, std::string_view name, std::string_view value) {
  nodes_[element].call<void>("setAttribute", text(name), text(value));
}

void BrowserDom::remove_attribute(NodeId element, std::string_view name) {
  nodes_[element].call<void>("removeAttribute", text(name));
}

std::string BrowserDom::read_value(NodeId element) {
  val v = nodes_[element]["value"];
  return v.isString() ? v.as<std::string>() : std::string();
}

void BrowserDom::write_value(NodeId element, std::string_view value) {
  nodes_[element].set("value", text(value));
}

bool BrowserDom::read_checked(NodeId element) {
  return nodes_[element]["checked"].as<bool>();
}

void BrowserDom::write_checked(NodeId element, bool checked) {
  nodes_[element].set("checked", checked);
}

void BrowserDom::insert_before(NodeId parent, NodeId child, NodeId before) {
  nodes_[parent].call<void>("insertBefore", nodes_[child],
                            before == kNoNode ? val::null() : nodes_[before]);
}

NodeId BrowserDom::next_sibling(NodeId node) {
  val next = nodes_[node]["nextSibling"];
  if (next.isNull() || next.isUndefined()) return kNoNode;
  val id = next["__mg"];
  return id.isNumber() ? id.as<NodeId>() : kNoNode;
}

void BrowserDom::remove(NodeId node) { nodes_[node].call<void>("remove"); }

void BrowserDom::release(NodeId node) {
  nodes_[node] = val::undefined();
  free_.push_back(node);
}

void BrowserDom::remove_all_children(NodeId parent) { nodes_[parent].set("textContent", ""); }

void BrowserDom::delegate_events(NodeId container, DomEventSink& sink) {
  sink_ = &sink;
  browser::bridge().call<void>("listen", nodes_[container]);
}

void BrowserDom::listen_on_document(EventType type, bool listening) {
  browser::bridge().call<void>("listenOnDocument", static_cast<int>(type), listening);
}

void BrowserDom::receive(browser::Dispatch kind, int id, int flag, const std::string& value,
                         const std::string& key) {
  if (!sink_) return;
  Event event;
  event.type = static_cast<EventType>(flag & 15);
  event.checked = (flag & 16) != 0;
  event.text_entry = (flag & 32) != 0;
  event.shift = (flag & 64) != 0;
  event.value = value;
  event.key = key;
  if (kind == browser::Dispatch::Event) {
    sink_->on_event(static_cast<NodeId>(id), event);
  } else {
    sink_->on_document_event(event);
  }
}

}  // namespace mg::ui
