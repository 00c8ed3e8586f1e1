/*
 * Builds the gear page from its inputs alone. The figures are computed once and shared by the
 * money bar and the loadout. The filter bar, catalogue and loadout get the store or the setters
 * they act through.
 */
#include "src/screens/wizard/step5/gear_page.h"

#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step5/gear_catalog.h"
#include "src/screens/wizard/step5/gear_figures.h"
#include "src/screens/wizard/step5/gear_listing.h"
#include "src/screens/wizard/step5/gear_loadout.h"
#include "src/screens/wizard/step5/nuyen_bar.h"

namespace mg::ui {

VNode gear_page(const GearPage& page, const GearPageActions& actions) {
  // Computed once, so the bar and the loadout both show this same cost.
  const GearFigures figures = gear_figures(page.character);
  CharacterStore& store = actions.store;
  return step_frame(
      "GEAR", {advisory_banner(page.findings, WizardStep::Step5Gear), nuyen_bar(figures),
               gear_filter_bar({page.gear, page.category, page.search, actions.choose_category,
                                actions.type_search}),
               gear_catalog(listed_gear(page.gear, page.category, page.search), store),
               gear_loadout(page.character.gear, page.gear, figures.cost, store)});
}

}  // namespace mg::ui
