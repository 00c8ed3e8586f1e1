// Element properties: attributes are written when they change. `value` is written only when the
// field does not already hold it (or a text of the same meaning), as far as the framework's own
// writes and the events' reports tell, so typing keeps the caret and a typed blank stays. A
// select's value hangs on its options as well, so it is always sent and the page compares.
// `checked` is synced on every render: a box the user unticked is ticked again when the state
// says so.

#include "framework/renderer.h"

namespace mg::ui {

void Renderer::apply_attributes(Node& node, const ElementProps& next) {
  const AttributeList& old = node.props.attributes;
  // A render nearly always gives the same names in the same order: compared pairwise, with no
  // look-ups.
  if (old.same_names(next.attributes)) {
    std::size_t index = 0;
    next.attributes.each([&](std::string_view name, const std::string& value) {
      if (old.value_at(index++) != value) dom_.set_attribute(node.dom, name, value);
    });
    return;
  }
  next.attributes.each([&](std::string_view name, const std::string& value) {
    const std::string* before = old.find(name);
    if (!before || *before != value) dom_.set_attribute(node.dom, name, value);
  });
  old.each([&](std::string_view name, const std::string&) {
    if (!next.attributes.find(name)) dom_.remove_attribute(node.dom, name);
  });
}

void Renderer::sync_live_props(Node& node) {
  if (!node.props.live) return;
  const LiveProps& live = *node.props.live;
  if (live.value) {
    const std::string& rendered = *live.value;
    const SameMeaning same = live.same_meaning;
    const bool shown =
        node.tag != "select" && node.shown_value &&
        (*node.shown_value == rendered || (same && same(*node.shown_value, rendered)));
    if (!shown) {
      dom_.write_value(node.dom, rendered);
      node.shown_value = rendered;
    }
  }
  if (live.checked) dom_.sync_checked(node.dom, *live.checked);
}

void Renderer::note_shown_value(Node& node, const Event& event) {
  if (node.props.live && node.props.live->value) node.shown_value = event.value;
}

}  // namespace mg::ui
