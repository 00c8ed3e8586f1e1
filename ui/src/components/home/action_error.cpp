/*
 * Renders a failed action's text as an alert paragraph.
 */
#include "src/components/home/action_error.h"

namespace mg::ui {

VNode action_error(const std::string& text) {
  return h("p", {class_name("action-error"), attr("role", "alert")}, text);
}

}  // namespace mg::ui
