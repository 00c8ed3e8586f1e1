#pragma once
// An in-memory document for native tests: the framework patches it like the browser's DOM, and a
// test queries it (by id, class, tag), acts on it as a user would (click, type, choose, keys) and
// prints it as markup for assertions.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dom.h"

namespace mg::ui {

class MemoryDom final : public Dom {
 public:
  MemoryDom();
  ~MemoryDom() override;

  // Dom
  NodeId body() override { return body_; }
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
  void delegate_events(NodeId container, DomEventSink& sink) override;
  void listen_on_document(EventType type, bool listening) override;
  void commit() override { ++commits_; }

  // What the element holds now (a select's: its chosen option's value).
  std::string read_value(NodeId element) const;
  bool read_checked(NodeId element) const;
  // Changes the element behind the framework's back, as a script of the page might.
  void write_checked(NodeId element, bool checked);

  // Queries below `root` (the body by default), in document order.
  NodeId by_id(std::string_view id) const;
  std::vector<NodeId> by_class(std::string_view class_name) const;
  std::vector<NodeId> by_tag(std::string_view tag) const;
  std::vector<NodeId> children(NodeId node) const;
  NodeId parent(NodeId node) const;
  std::string tag(NodeId node) const;
  std::optional<std::string> attribute(NodeId node, std::string_view name) const;
  std::string text_content(NodeId node) const;
  // The node as markup, attributes in the order they were first set.
  std::string html(NodeId node) const;
  std::string html() const { return html(body_); }

  // As a user would: a click on a check box first flips it, then `click` and `change` follow.
  void click(NodeId element);
  // Replaces a field's text, then `input` follows.
  void type(NodeId element, std::string_view text);
  // Sets the field's value, then `input` and `change` follow (a select's choice, a field left).
  void choose(NodeId element, std::string_view value);
  // A key pressed while `target` (or, for kNoNode, the body) has the focus.
  void key_down(NodeId target, std::string_view key, bool shift = false);

  bool listening_on_document(EventType type) const;
  // Whether events below the element are reported with it.
  bool routed(NodeId element) const;
  std::size_t live_nodes() const;
  // How often the framework wrote a live value (a rewrite moves the caret in a browser).
  int value_writes() const { return value_writes_; }
  // How often a node already in a parent was moved to another place.
  int moves() const { return moves_; }
  // How often the framework handed a pass over to be applied.
  int commits() const { return commits_; }

 private:
  struct Node;
  Node& at(NodeId id) const;
  NodeId add(std::unique_ptr<Node> node);
  void collect(NodeId from, const std::function<bool(const Node&)>& match,
               std::vector<NodeId>& out) const;
  std::vector<NodeId> options_of(NodeId select) const;
  void fire(NodeId target, EventType type, std::string_view key = {}, bool shift = false);
  bool is_shown(NodeId node) const;
  // The innermost routed element from `target` up, or kNoNode.
  NodeId routed_from(NodeId target) const;
  // Forgets the texts that `set_text_content` made among `children`: no one else holds their ids.
  void release_own_texts(const std::vector<NodeId>& children);

  std::vector<std::unique_ptr<Node>> nodes_;  // by id; 0 is never used
  NodeId body_ = kNoNode;
  NodeId container_ = kNoNode;
  DomEventSink* sink_ = nullptr;
  std::array<bool, kEventTypeCount> document_{};
  int value_writes_ = 0;
  int moves_ = 0;
  int commits_ = 0;
};

}  // namespace mg::ui
