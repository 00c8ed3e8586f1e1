// A page module for the browser backends' test: entries that write document batches through the
// browser document, and a log of the user events it hands back, on `window.__events` as
// { target, type, checked, textEntry, shift, value, key }.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "framework/browser/browser_dom.h"

namespace {

using emscripten::val;
using namespace mg::ui;

class EventLog final : public DomEventSink {
 public:
  void on_event(NodeId target, const Event& event) override { push(target, event); }
  void on_document_event(const Event& event) override { push(kNoNode, event); }

 private:
  static void push(NodeId target, const Event& event) {
    val entry = val::object();
    entry.set("target", target);
    entry.set("type", std::string(event_name(event.type)));
    entry.set("checked", event.checked);
    entry.set("textEntry", event.text_entry);
    entry.set("shift", event.shift);
    entry.set("value", event.value);
    entry.set("key", event.key);
    val::global("__events").call<void>("push", entry);
  }
};

// The document, delegating the events of the whole body to the log.
struct Page {
  BrowserDom dom;
  EventLog log;
  Page() { dom.delegate_events(dom.body(), log); }
};

BrowserDom& document() {
  static Page page;
  return page.dom;
}

// Every operation in one batch, appended to the body; answers the ids the test finds nodes by.
val apply_every_operation() {
  BrowserDom& dom = document();
  const NodeId body = dom.body();
  const NodeId list = dom.create_element("ul");
  dom.set_attribute(list, "class", "rows");
  dom.set_attribute(list, "data-note", std::string(70, 'n'));  // too long to be defined
  dom.set_attribute(list, "title", "dropped");
  dom.remove_attribute(list, "title");
  const NodeId blade = dom.create_element("li");
  const NodeId blade_text = dom.create_text("placeholder");
  dom.set_text(blade_text, "Zweihänder");
  dom.insert_before(blade, blade_text, kNoNode);
  dom.insert_before(list, blade, kNoNode);
  const NodeId armour = dom.create_element("li");
  dom.set_text_content(armour, "Armour, worn over the whole body");
  dom.insert_before(list, armour, blade);
  dom.route_events(armour);
  dom.insert_before(body, list, kNoNode);

  const NodeId box = dom.create_element("input");
  dom.set_attribute(box, "type", "checkbox");
  dom.sync_checked(box, true);
  dom.route_events(box);
  dom.insert_before(body, box, kNoNode);
  const NodeId field = dom.create_element("input");
  dom.write_value(field, "typed");
  dom.route_events(field);
  dom.insert_before(body, field, kNoNode);

  const NodeId emptied = dom.create_element("div");
  const NodeId dropped_text = dom.create_text("dropped");
  dom.insert_before(emptied, dropped_text, kNoNode);
  dom.remove_all_children(emptied);
  dom.insert_before(body, emptied, kNoNode);
  const NodeId removed = dom.create_element("p");
  dom.insert_before(body, removed, kNoNode);
  dom.remove(removed);
  const NodeId released[] = {removed, dropped_text};
  dom.release(released);
  dom.commit();

  val ids = val::object();
  ids.set("armour", armour);
  ids.set("box", box);
  ids.set("field", field);
  ids.set("emptied", emptied);
  val released_ids = val::array();
  for (const NodeId id : released) released_ids.call<void>("push", id);
  ids.set("released", released_ids);
  return ids;
}

// A second batch: a node made under a released id, put into `parent`; answers its id.
NodeId append_fresh(NodeId parent) {
  BrowserDom& dom = document();
  const NodeId fresh = dom.create_element("span");
  dom.set_text_content(fresh, "fresh");
  dom.insert_before(parent, fresh, kNoNode);
  dom.commit();
  return fresh;
}

}  // namespace

EMSCRIPTEN_BINDINGS(marrowgate_document_batch) {
  emscripten::function("applyEveryOperation", &apply_every_operation);
  emscripten::function("appendFresh", &append_fresh);
}
