/*
 * Builds the nuyen bar: cost over total, and a warning line with the excess only while
 * figures.over is set. The bar's own overspent state follows that same flag.
 */
#include "src/screens/wizard/step5/nuyen_bar.h"

#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step5/yen.h"

namespace mg::ui {

VNode nuyen_bar(const GearFigures& figures) {
  Children spans{budget_label("Nuyen:"),
                 budget_figure(BudgetKind::Nuyen, yen(figures.cost) + " / " + yen(figures.total))};
  if (figures.over) {
    spans.push_back(h("div", {class_name("advisory-warning")},
                      "Over nuyen budget by " + yen(figures.excess) + "."));
  }
  return budget_bar(BudgetKind::Nuyen, figures.over, std::move(spans));
}

}  // namespace mg::ui
