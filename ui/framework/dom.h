#pragma once
// The narrow face of a document that the framework patches: create, change, move and remove
// nodes, write the two live properties, and report user events. Nothing is read back: the
// framework keeps sibling order and the fields' shown values itself, so a backend may queue every
// change and apply a render's worth at once on `commit`. Two backends: the browser's DOM and an
// in-memory document for native tests.

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/event.h"

namespace mg::ui {

// A backend hands out small ids and may use them again once released: the framework indexes by
// them.
using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = 0;

// Receives the events that the document delegates to the framework.
class DomEventSink {
 public:
  virtual ~DomEventSink() = default;
  // An event that reached the delegating container; `target` is the innermost routed element on
  // the event's path.
  virtual void on_event(NodeId target, const Event& event) = 0;
  // An event that reached a document-level listener.
  virtual void on_document_event(const Event& event) = 0;
};

class Dom {
 public:
  virtual ~Dom() = default;

  virtual NodeId body() = 0;
  virtual NodeId create_element(std::string_view tag) = 0;
  virtual NodeId create_text(std::string_view content) = 0;
  virtual void set_text(NodeId text_node, std::string_view content) = 0;
  // Makes one text the element's only content (none for an empty text). The framework gives
  // such a text no id: an element holding a single text is the commonest node of a view.
  virtual void set_text_content(NodeId element, std::string_view content) = 0;
  virtual void set_attribute(NodeId element, std::string_view name, std::string_view value) = 0;
  virtual void remove_attribute(NodeId element, std::string_view name) = 0;

  virtual void write_value(NodeId element, std::string_view value) = 0;
  // Ticks or unticks the element unless it already is so (the user may have flipped it).
  virtual void sync_checked(NodeId element, bool checked) = 0;

  // Inserts (or moves) `child` into `parent` before `before`, or at the end for kNoNode.
  virtual void insert_before(NodeId parent, NodeId child, NodeId before) = 0;
  virtual void remove(NodeId node) = 0;  // detaches the node from its parent
  // Forgets the ids of nodes no longer shown, in the order given: a subtree leaving the document
  // is forgotten in one call, its root alone having been removed.
  virtual void release(std::span<const NodeId> nodes) = 0;
  virtual void remove_all_children(NodeId parent) = 0;
  // Applies what was queued since the last commit; called once the render queue is empty.
  virtual void commit() {}

  // Makes `element` one that the events below the container are reported with. The framework
  // routes only the elements that have handlers or a live property, as no other element acts on
  // an event: marking every element costs the page more than creating it.
  virtual void route_events(NodeId element) = 0;
  // Delegates the four event types below `container` to `sink`.
  virtual void delegate_events(NodeId container, DomEventSink& sink) = 0;
  // Starts or stops the document-level listener for one event type.
  virtual void listen_on_document(EventType type, bool listening) = 0;
};

}  // namespace mg::ui
