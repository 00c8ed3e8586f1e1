#include "src/screens/wizard/step6/finishing_elements.h"

#include <utility>

#include "src/screens/wizard/elements/step_elements.h"

namespace mg::ui {

VNode row_text_input(std::string placeholder, std::string text,
                     std::function<void(std::string)> apply) {
  return h("input", {type("text"), attr("placeholder", std::move(placeholder)),
                     class_name("contact-input"), value(std::move(text)),
                     on_input([apply = std::move(apply)](const Event& e) { apply(e.value); })});
}

VNode spinner_group(std::string label, std::uint8_t figure, SpinnerBounds bounds,
                    std::function<void()> lower, std::function<void()> raise) {
  return h("div", {class_name("spinner-group")},
           {h("span", {class_name("spinner-label")}, label),
            spinner_button("-", bounds.lower_at_bound, std::move(lower)),
            spinner_value(std::to_string(int{figure})),
            spinner_button("+", bounds.raise_at_bound, std::move(raise))});
}

VNode points_budget_bar(std::string label, std::uint8_t used, std::uint8_t total,
                        std::string warning) {
  Children spans{budget_label(std::move(label)),
                 budget_figure(BudgetKind::Karma, "Used: " + std::to_string(int{used}))};
  if (used > total) spans.push_back(h("span", {class_name("advisory-warning")}, warning));
  return budget_bar(BudgetKind::Karma, false, std::move(spans));
}

VNode add_row_button(std::string text, std::function<void()> add) {
  return h(
      "button",
      {class_name("btn-secondary"), attr("style", "margin-top:0.5rem"), on_click(std::move(add))},
      text);
}

std::string row_key(std::size_t index, std::size_t count) {
  return std::to_string(index) + "/" + std::to_string(count);
}

}  // namespace mg::ui
