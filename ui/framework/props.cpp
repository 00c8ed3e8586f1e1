// Element properties: attributes are written when they change. `value` is written only when the
// field does not already hold it (or a text of the same meaning), as far as the framework's own
// writes and the events' reports tell, so typing keeps the caret and a typed blank stays. A
// select's value hangs on its options as well, so it is always sent and the page compares.
// `checked` is synced on every render: a box the user unticked is ticked again when the state
// says so.

#include <algorithm>

#include "framework/renderer.h"

namespace mg::ui {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

const std::string* find_attribute(const Attributes& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.first == name; });
  return it == list.end() ? nullptr : &it->second;
}

}  // namespace

void Renderer::apply_attributes(Node& node, const ElementProps& next) {
  const Attributes& old = node.props.attributes;
  for (const auto& [name, value] : next.attributes) {
    const std::string* before = find_attribute(old, name);
    if (!before || *before != value) dom_.set_attribute(node.dom, name, value);
  }
  for (const auto& [name, value] : old) {
    if (!find_attribute(next.attributes, name)) dom_.remove_attribute(node.dom, name);
  }
}

void Renderer::sync_live_props(Node& node) {
  if (node.props.value) {
    const std::string& rendered = *node.props.value;
    const SameMeaning same = node.props.same_meaning;
    const bool shown = node.tag != "select" && node.shown_value &&
                       (*node.shown_value == rendered || (same && same(*node.shown_value, rendered)));
    if (!shown) {
      dom_.write_value(node.dom, rendered);
      node.shown_value = rendered;
    }
  }
  if (node.props.checked) dom_.sync_checked(node.dom, *node.props.checked);
}

void Renderer::note_shown_value(Node& node, const Event& event) {
  if (node.props.value) node.shown_value = event.value;
}

}  // namespace mg::ui
