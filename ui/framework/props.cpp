// Element properties: attributes are written when they change; `value` and `checked` are live
// properties compared with the element itself and written only when they differ, so typing
// keeps the caret and a box the user unticked is ticked again when the state says so.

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
  if (node.props.value && dom_.read_value(node.dom) != *node.props.value) {
    dom_.write_value(node.dom, *node.props.value);
  }
  if (node.props.checked && dom_.read_checked(node.dom) != *node.props.checked) {
    dom_.write_checked(node.dom, *node.props.checked);
  }
}

}  // namespace mg::ui
