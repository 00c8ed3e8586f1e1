/*
 * Renders the gear step. Step5Gear reads the character store, the catalogue, the findings and two
 * local states, category and search. It hands them to gear_page, which lays out the banner, money
 * bar, filter bar, filtered catalogue and loadout.
 */
#include "src/screens/wizard/step5/step5_gear.h"

#include <string>
#include <utility>

#include "framework/hooks.h"
#include "src/loader/game_data_provider.h"
#include "src/screens/wizard/elements/money.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step5/gear_catalog.h"
#include "src/screens/wizard/step5/gear_figures.h"
#include "src/screens/wizard/step5/gear_loadout.h"

namespace mg::ui {
namespace {

// The money bar: what the loadout costs against the nuyen total, with a warning inside the bar
// while the loadout costs more.
VNode nuyen_bar(const GearFigures& figures) {
  Children spans{budget_label("Nuyen:"),
                 budget_figure(BudgetKind::Nuyen, yen(figures.cost) + " / " + yen(figures.total))};
  if (figures.over) {
    spans.push_back(h("div", {class_name("advisory-warning")},
                      "Over nuyen budget by " + yen(figures.excess) + "."));
  }
  return budget_bar(BudgetKind::Nuyen, figures.over, std::move(spans));
}

}  // namespace

VNode gear_page(const GearPage& page, const GearPageActions& actions) {
  // Computed once, so the bar's cost and the loadout's cost come from the same figures.
  const GearFigures figures = gear_figures(page.character);
  CharacterStore& store = actions.store;
  return step_frame(
      "GEAR", {advisory_banner(page.findings, WizardStep::Step5Gear), nuyen_bar(figures),
               gear_filter_bar({page.gear, page.category, page.search, actions.choose_category,
                                actions.type_search}),
               gear_catalog(listed_gear(page.gear, page.category, page.search), store),
               gear_loadout(page.character.gear, page.gear, figures.cost, store)});
}

VNode Step5Gear() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  // The category filter starts at kAllCategories, so the whole catalogue is listed until one is
  // chosen. The search starts empty.
  auto category = use_state(std::string(kAllCategories));
  auto search = use_state(std::string());

  // A static empty list gives GearPage's gear reference something to bind to when no catalogue is
  // loaded, and the page then lists no gear.
  static const GearListData no_gear;
  return gear_page(
      {*character, catalogue ? catalogue->gear : no_gear, findings, category.value, search.value},
      {store, category.set, search.set});
}

}  // namespace mg::ui
