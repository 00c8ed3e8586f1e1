/*
 * Builds the virtual nodes a render returns. Each small maker (attr, value, checked, key, handler)
 * fills one kind of Prop, and h sorts a PropList into the element's attributes, live properties,
 * handlers and key. AttributeList keeps its first two attributes inline and any further ones in a
 * vector, and every lookup walks both parts in the order given.
 */
#include "framework/vnode.h"

namespace mg::ui {

// A value that no case names falls through to the empty text.
const char* event_name(EventType type) {
  switch (type) {
    case EventType::Click:
      return "click";
    case EventType::Input:
      return "input";
    case EventType::Change:
      return "change";
    case EventType::KeyDown:
      return "keydown";
  }
  return "";
}

// The first kInline (2) attributes fill the inline array and any third or later one goes to more_,
// so index 2 is more_[0], which is what value_at relies on.
void AttributeList::add(Name name, std::string value) {
  if (inline_count_ < kInline) {
    inline_[inline_count_++] = {name, std::move(value)};
  } else {
    more_.emplace_back(name, std::move(value));
  }
}

// Once the sizes match, both lists split the same way between inline_ and more_, so comparing slot
// by slot is enough; ["id","class"] against ["class","id"] is false.
bool AttributeList::same_names(const AttributeList& other) const {
  if (size() != other.size()) return false;
  for (std::uint8_t i = 0; i < inline_count_; ++i) {
    if (inline_[i].first != other.inline_[i].first) return false;
  }
  for (std::size_t i = 0; i < more_.size(); ++i) {
    if (more_[i].first != other.more_[i].first) return false;
  }
  return true;
}

// Returns the first match, so a repeated name hides its later values; the pointer stays valid only
// while the list is unchanged.
const std::string* AttributeList::find(std::string_view name) const {
  for (std::uint8_t i = 0; i < inline_count_; ++i) {
    if (inline_[i].first.view() == name) return &inline_[i].second;
  }
  for (const auto& [n, value] : more_) {
    if (n.view() == name) return &value;
  }
  return nullptr;
}

Prop attr(Name name, std::string value) {
  Prop p;
  p.kind = Prop::Kind::Attribute;
  p.name = name;
  p.text = std::move(value);
  return p;
}

Prop id(std::string value) { return attr("id", std::move(value)); }
Prop class_name(std::string value) { return attr("class", std::move(value)); }
Prop type(std::string value) { return attr("type", std::move(value)); }
// When off, these give a None prop, which h skips, so the attribute is left out rather than
// written empty.
Prop disabled(bool on) { return on ? attr("disabled", "") : Prop{}; }
Prop selected(bool on) { return on ? attr("selected", "selected") : Prop{}; }

Prop value(std::string text, SameMeaning same_meaning) {
  Prop p;
  p.kind = Prop::Kind::Value;
  p.text = std::move(text);
  p.same_meaning = same_meaning;
  return p;
}

Prop checked(bool on) {
  Prop p;
  p.kind = Prop::Kind::Checked;
  p.flag = on;
  return p;
}

Prop key(std::string key) {
  Prop p;
  p.kind = Prop::Kind::Key;
  p.text = std::move(key);
  return p;
}

namespace detail {
Prop handler(EventType type, Handler handler) {
  Prop p;
  p.kind = Prop::Kind::Handler;
  p.event = type;
  p.handler = std::move(handler);
  return p;
}
}  // namespace detail

// The LiveProps block is made only when a Value or Checked prop appears, so an ordinary element
// carries a null pointer. A later Value, Checked or Key overwrites an earlier one.
VNode h(Name tag, PropList props, ListOf<VNode> children) {
  VNode node;
  node.kind = VNode::Kind::Element;
  node.tag = tag;
  std::shared_ptr<LiveProps> live;
  const auto live_props = [&]() -> LiveProps& {
    if (!live) live = std::make_shared<LiveProps>();
    return *live;
  };
  props.each([&](Prop& p) {
    switch (p.kind) {
      case Prop::Kind::None:
        break;
      case Prop::Kind::Attribute:
        node.props.attributes.add(p.name, std::move(p.text));
        break;
      case Prop::Kind::Value:
        live_props().value = std::move(p.text);
        live_props().same_meaning = p.same_meaning;
        break;
      case Prop::Kind::Checked:
        live_props().checked = p.flag;
        break;
      case Prop::Kind::Handler:
        node.props.handlers.set(p.event, std::move(p.handler));
        break;
      case Prop::Kind::Key:
        node.key = std::move(p.text);
        break;
    }
  });
  node.props.live = std::move(live);
  std::vector<VNode>& items = children.items;
  // A lone keyed text stays a child so that it can still be matched by key; an unkeyed one becomes
  // the element's own text.
  if (items.size() == 1 && items.front().kind == VNode::Kind::Text && !items.front().key) {
    node.text = std::move(items.front().text);
  } else {
    node.children = std::move(items);
  }
  return node;
}

// Built with no children, so the content set here is the element's only text.
VNode h(Name tag, PropList props, std::string_view content) {
  VNode node = h(tag, std::move(props));
  node.text = content;
  return node;
}

VNode text(std::string content) {
  VNode node;
  node.kind = VNode::Kind::Text;
  node.text = std::move(content);
  return node;
}

VNode fragment(ListOf<VNode> children, std::optional<std::string> key) {
  VNode node;
  node.kind = VNode::Kind::Fragment;
  node.key = std::move(key);
  node.children = std::move(children.items);
  return node;
}

VNode empty() { return VNode{}; }

}  // namespace mg::ui
