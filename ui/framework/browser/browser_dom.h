#pragma once
// The browser's document through emscripten::val: node ids index a table of script values, and
// each created node carries its id so that delegated events find their way back.

#include <emscripten/val.h>

#include <vector>

#include "framework/browser/bridge.h"
#include "framework/dom.h"

namespace mg::ui {

class BrowserDom final : public Dom, private browser::DispatchReceiver {
 public:
  BrowserDom();
  ~BrowserDom() override;

  NodeId body() override { return body_; }
  NodeId create_element(std::string_view tag) override;
  NodeId create_text(std::string_view content) override;
  void set_text(NodeId text_node, std::string_view content) override;
  void set_attribute(NodeId element, std::string_view name, std::string_view value) override;
  void remove_attribute(NodeId element, std::string_view name) override;
  std::string read_value(NodeId element) override;
  void write_value(NodeId element, std::string_view value) override;
  bool read_checked(NodeId element) override;
  void write_checked(NodeId element, bool checked) override;
  void insert_before(NodeId parent, NodeId child, NodeId before) override;
  NodeId next_sibling(NodeId node) override;
  void remove(NodeId node) override;
  void release(NodeId node) override;
  void remove_all_children(NodeId parent) override;
  void delegate_events(NodeId container, DomEventSink& sink) override;
  void listen_on_document(EventType type, bool listening) override;

 private:
  void receive(browser::Dispatch kind, int id, int flag, const std::string& text,
               const std::string& key) override;
  NodeId keep(emscripten::val node);

  emscripten::val document_;
  std::vector<emscripten::val> nodes_;  // by id; 0 is never used
  std::vector<NodeId> free_;
  NodeId body_ = kNoNode;
  DomEventSink* sink_ = nullptr;
};

}  // namespace mg::ui
