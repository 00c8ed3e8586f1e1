#pragma once
// The browser's document: each change is queued in a command buffer and a render's worth is
// applied by the page's interpreter in one call. Node ids are handed out here; the page keeps the
// nodes by id.

#include <vector>

#include "framework/browser/bridge.h"
#include "framework/browser/command_buffer.h"
#include "framework/dom.h"

namespace mg::ui {

class BrowserDom final : public Dom, private browser::EventReceiver {
 public:
  BrowserDom();
  ~BrowserDom() override;

  NodeId body() override;
  NodeId create_element(std::string_view tag) override;
  NodeId create_text(std::string_view content) override;
  void set_text(NodeId text_node, std::string_view content) override;
  void set_text_content(NodeId element, std::string_view content) override;
  void set_attribute(NodeId element, std::string_view name, std::string_view value) override;
  void remove_attribute(NodeId element, std::string_view name) override;
  void write_value(NodeId element, std::string_view value) override;
  void sync_checked(NodeId element, bool checked) override;
  void insert_before(NodeId parent, NodeId child, NodeId before) override;
  void remove(NodeId node) override;
  void release(std::span<const NodeId> nodes) override;
  void remove_all_children(NodeId parent) override;
  void route_events(NodeId element) override;
  void commit() override;
  void delegate_events(NodeId container, DomEventSink& sink) override;
  void listen_on_document(EventType type, bool listening) override;

 private:
  void receive_event(int target, int flag, std::string_view value, std::string_view key) override;
  NodeId next_id();

  browser::CommandBuffer commands_;
  NodeId last_id_;
  std::vector<NodeId> free_;
  DomEventSink* sink_ = nullptr;
};

}  // namespace mg::ui
