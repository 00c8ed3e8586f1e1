/*
 * Provides the building blocks shared by the row-based sections. Text inputs and spinners make up
 * one row. row_list stacks a divider, a points bar, the keyed rows and an add button.
 */
#include "src/screens/wizard/step6/finishing_elements.h"

#include <utility>

#include "src/screens/wizard/elements/step_elements.h"

namespace mg::ui {
namespace {

VNode points_budget_bar(std::string label, std::uint8_t used, std::uint8_t total,
                        std::string warning) {
  Children spans{budget_label(std::move(label)),
                 budget_figure(BudgetKind::Karma, "Used: " + std::to_string(int{used}))};
  // The test is strictly greater, so using exactly the total, as in 18 of 18, shows no warning.
  if (used > total) spans.push_back(h("span", {class_name("advisory-warning")}, warning));
  return budget_bar(BudgetKind::Karma, false, std::move(spans));
}

Children keyed_rows(std::size_t count, const std::function<VNode(std::size_t)>& row) {
  Children rows;
  // row(i) is called once per record, in order, so the reserved size is exact.
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    VNode node = row(i);
    // The key is "i/count": with 3 rows, row 1 is "1/3". After a removal it becomes "1/2", so no
    // key survives a change in the count and every row gets fresh elements.
    node.key = std::to_string(i) + "/" + std::to_string(count);
    rows.push_back(std::move(node));
  }
  return rows;
}

}  // namespace

VNode row_text_input(std::string placeholder, std::string text,
                     std::function<void(std::string)> apply) {
  return h("input", {type("text"), attr("placeholder", std::move(placeholder)),
                     class_name("contact-input"), value(std::move(text)),
                     on_input([apply = std::move(apply)](const Event& e) { apply(e.value); })});
}

VNode spinner_group(std::string label, std::string changed, std::uint8_t figure,
                    SpinnerBounds bounds, std::function<void()> lower,
                    std::function<void()> raise) {
  return h("div", {class_name("spinner-group")},
           {h("span", {class_name("spinner-label")}, label),
            spinner_button("-", "Lower " + changed, bounds.lower_at_bound, std::move(lower)),
            spinner_value(std::to_string(int{figure})),
            spinner_button("+", "Raise " + changed, bounds.raise_at_bound, std::move(raise))});
}

VNode row_list(RowList list) {
  return fragment({
      section_divider(std::move(list.title)),
      points_budget_bar(std::move(list.budget), list.used, list.total, std::move(list.over_budget)),
      fragment(keyed_rows(list.count, list.row)),
      h("button",
        {class_name("btn-secondary"), attr("style", "margin-top:0.5rem"),
         on_click(std::move(list.add))},
        list.add_text),
  });
}

}  // namespace mg::ui
