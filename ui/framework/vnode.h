#pragma once
// Virtual nodes: the description of a view that a render returns. Elements carry attributes,
// the two live properties (value, checked) and event handlers; fragments group children without
// an element; components are rendered by the framework; an empty node renders nothing but holds
// its place among positional children.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/event.h"

namespace mg::ui {

class ComponentSpec;

// The name of a tag or an attribute. Names are literals, so a node points at its names rather
// than keeping copies: a view builds thousands of nodes per render, each with names. The
// constructor runs at compile time, which keeps any text that may not outlive the node out.
class Name {
 public:
  constexpr Name() = default;
  consteval Name(const char* literal) : text_(literal) {}  // NOLINT: converts implicitly by design
  constexpr std::string_view view() const { return text_; }
  // Equal names are most often the same literal.
  friend constexpr bool operator==(Name a, Name b) {
    return a.text_.data() == b.text_.data() ? a.text_.size() == b.text_.size() : a.text_ == b.text_;
  }

 private:
  std::string_view text_;
};

// Whether a field holding `held` already shows what the state renders as `rendered`, so that
// what the user typed stays as typed (a state that stores blank text as nothing, say).
using SameMeaning = bool (*)(std::string_view held, std::string_view rendered);

// An element's event handlers by event type. Most elements have none, so the slots are made only
// for the first handler: a node stays small and cheap to move. Copies of a node share the slots,
// which are set only while its element is being made.
class Handlers {
 public:
  const Handler& operator[](std::size_t type) const {
    static const Handler none;
    return slots_ ? (*slots_)[type] : none;
  }
  bool any() const { return slots_ != nullptr; }
  void set(EventType type, Handler handler) {
    if (!slots_) slots_ = std::make_shared<std::array<Handler, kEventTypeCount>>();
    (*slots_)[static_cast<std::size_t>(type)] = std::move(handler);
  }

 private:
  std::shared_ptr<std::array<Handler, kEventTypeCount>> slots_;
};

// An element's attributes in the order given. Nearly every element has one or two, which are
// kept inline, so that making a node allocates no list for them.
class AttributeList {
 public:
  void add(Name name, std::string value);
  // The value of the attribute called `name`, or null.
  const std::string* find(std::string_view name) const;
  template <class F>
  void each(F&& visit) const {
    for (std::uint8_t i = 0; i < inline_count_; ++i)
      visit(inline_[i].first.view(), inline_[i].second);
    for (const auto& [name, value] : more_) visit(name.view(), value);
  }
  // Whether `other` names the same attributes in the same order.
  bool same_names(const AttributeList& other) const;
  // The value of the attribute at `index`, in the order given.
  const std::string& value_at(std::size_t index) const {
    return index < kInline ? inline_[index].second : more_[index - kInline].second;
  }
  std::size_t size() const { return inline_count_ + more_.size(); }

 private:
  using Attribute = std::pair<Name, std::string>;
  static constexpr std::uint8_t kInline = 2;
  std::array<Attribute, kInline> inline_;
  std::uint8_t inline_count_ = 0;
  std::vector<Attribute> more_;
};

// The two live properties, which only fields have.
struct LiveProps {
  std::optional<std::string> value;    // the live `value` property (inputs, text areas, selects)
  SameMeaning same_meaning = nullptr;  // null: only the very text is the same
  std::optional<bool> checked;         // the live `checked` property (check boxes, radio buttons)
};

struct ElementProps {
  AttributeList attributes;
  // Kept apart, so that the node of any other element is smaller and cheaper to move.
  std::shared_ptr<const LiveProps> live;
  Handlers handlers;
};

struct VNode {
  enum class Kind : std::uint8_t { Empty, Element, Text, Fragment, Component };

  Kind kind = Kind::Empty;
  std::optional<std::string> key;
  Name tag;  // element tag
  // Text node content, kept with every blank; for an element without children, its only text.
  std::string text;
  ElementProps props;
  std::vector<VNode> children;
  std::shared_ptr<const ComponentSpec> component;
};

using Children = std::vector<VNode>;

// One item of an element's property list.
struct Prop {
  enum class Kind : std::uint8_t { None, Attribute, Value, Checked, Handler, Key };
  Kind kind = Kind::None;
  Name name;
  std::string text;
  bool flag = false;
  SameMeaning same_meaning = nullptr;
  EventType event = EventType::Click;
  mg::ui::Handler handler;
};

// Any attribute, written as given ("for", "list", "placeholder", "style", "type"...).
Prop attr(Name name, std::string value);
Prop id(std::string value);
Prop class_name(std::string value);
Prop type(std::string value);
// Boolean attributes: present ("") when `on`, absent otherwise.
Prop disabled(bool on);
Prop selected(bool on);
// The live value; a field that holds a text of the same meaning keeps it, caret and all.
Prop value(std::string text, SameMeaning same_meaning = nullptr);
Prop checked(bool on);
Prop key(std::string key);

namespace detail {
Prop handler(EventType type, Handler handler);
template <class F>
Handler to_handler(F&& f) {
  if constexpr (std::is_invocable_v<F&, const Event&>) {
    return Handler(std::forward<F>(f));
  } else {
    return [g = std::forward<F>(f)](const Event&) mutable { g(); };
  }
}
}  // namespace detail

// Handlers take the event or nothing.
template <class F>
Prop on_click(F&& f) {
  return detail::handler(EventType::Click, detail::to_handler(std::forward<F>(f)));
}
template <class F>
Prop on_input(F&& f) {
  return detail::handler(EventType::Input, detail::to_handler(std::forward<F>(f)));
}
template <class F>
Prop on_change(F&& f) {
  return detail::handler(EventType::Change, detail::to_handler(std::forward<F>(f)));
}
template <class F>
Prop on_keydown(F&& f) {
  return detail::handler(EventType::KeyDown, detail::to_handler(std::forward<F>(f)));
}

// An item of a braced list, referring to what was given rather than holding it: a list can only
// hold const items, so a held item would be moved once into the list and once more to its place.
// A temporary given in the list lives until the end of the full expression, which is the call
// the list is an argument of, so it is moved from once, straight to its place; a named item is
// copied, as it may be used again.
template <class T>
class Movable {
 public:
  Movable(T&& item) : item_(&item), temporary_(true) {}  // NOLINT: converts implicitly by design
  Movable(const T& item)
      : item_(&item), temporary_(false) {}  // NOLINT: converts implicitly by design
  // Hands the item to `take` to move from: the temporary itself, or a copy of a named item.
  template <class F>
  void take(F&& use) const {
    if (temporary_) {
      use(const_cast<T&>(*item_));  // NOLINT: the temporary is not const, only the list is
    } else {
      T copy = *item_;
      use(copy);
    }
  }

 private:
  const T* item_;
  bool temporary_;
};

template <class T>
struct ListOf {
  ListOf() = default;
  ListOf(std::vector<T> items) : items(std::move(items)) {}  // NOLINT: converts implicitly
  ListOf(std::initializer_list<Movable<T>> list) {
    items.reserve(list.size());
    for (const Movable<T>& m : list) m.take([&](T& item) { items.push_back(std::move(item)); });
  }
  std::vector<T> items;
};

// An element's properties: a braced list is read in place, so a render allocates no list of them.
class PropList {
 public:
  PropList() = default;
  PropList(std::initializer_list<Movable<Prop>> list) : list_(list) {}
  PropList(std::vector<Prop> items) : items_(std::move(items)) {}  // NOLINT: converts implicitly

  template <class F>
  void each(F&& take) const {
    for (const Movable<Prop>& m : list_) m.take(take);
    for (Prop& p : items_) take(p);
  }

 private:
  std::initializer_list<Movable<Prop>> list_;
  mutable std::vector<Prop> items_;
};

VNode h(Name tag, PropList props = {}, ListOf<VNode> children = {});
// An element whose only child is one text (held in the element's node, as is a lone unkeyed
// text child given in a list).
VNode h(Name tag, PropList props, std::string_view text);
VNode text(std::string content);
VNode fragment(ListOf<VNode> children, std::optional<std::string> key = std::nullopt);
VNode empty();

}  // namespace mg::ui
