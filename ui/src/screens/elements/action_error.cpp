/*
 * Builds an alert paragraph that assistive technology announces, used for failed actions.
 */
#include "src/screens/elements/action_error.h"

namespace mg::ui {

VNode alert_line(const char* class_name, const std::string& text) {
  // The call is qualified because the parameter `class_name` hides the `class_name` attribute
  // helper.
  return h("p", {mg::ui::class_name(class_name), attr("role", "alert")}, text);
}

VNode action_error(const std::string& text) { return alert_line("action-error", text); }

}  // namespace mg::ui
