/*
 * Renders the two kinds of quality row, each keyed by the quality's id: a catalogue row with its
 * description and, while unselected, an Add button; and a selected row with a Remove button. Both
 * share quality_cost, whose sign follows the quality's type.
 */
#include "src/screens/wizard/step3/quality_items.h"

#include <string>
#include <utility>

namespace mg::ui {

VNode quality_cost(const QualityData& quality) {
  const bool positive = quality.type == "positive";
  // karma_cost is printed as stored with a sign prefixed, so a positive quality costing 5 reads
  // "-5 karma", a negative one "+5 karma"; any other type is styled as negative.
  return h("span", {class_name(positive ? "quality-cost positive" : "quality-cost negative")},
           (positive ? "-" : "+") + std::to_string(quality.karma_cost) + " karma");
}

VNode catalogue_item(const QualityData& quality, bool selected, std::function<void()> add) {
  Children children{h("div", {},
                      {h("div", {class_name("quality-name")},
                         {text(quality.name), text(" "), quality_cost(quality)}),
                       h("div", {class_name("quality-desc")}, quality.description)})};
  // A selected entry gets no button and its handler is dropped, so this list cannot add the same
  // id twice.
  if (!selected) {
    children.push_back(h("button", {class_name("btn-secondary"), on_click(std::move(add))}, "Add"));
  }
  return h("div",
           {key(quality.id), class_name(selected ? "quality-item selected" : "quality-item")},
           std::move(children));
}

VNode selected_item(const QualityData& quality, std::function<void()> remove) {
  return h(
      "div", {key(quality.id), class_name("quality-item selected")},
      {h("div", {},
         {h("span", {class_name("quality-name")}, quality.name), text(" "), quality_cost(quality)}),
       h("button", {class_name("btn-secondary"), on_click(std::move(remove))}, "Remove")});
}

}  // namespace mg::ui
