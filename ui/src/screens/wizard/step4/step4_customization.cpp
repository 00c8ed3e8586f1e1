/*
 * Composes the customization page. customization_page computes the budget figures once from the
 * record and the catalogue, then stacks the findings banner, the karma bar, a hint, an overspend
 * warning and the attribute, skill and conversion rows. Each row reads its own part of the record
 * and calls the store. Step4Customization fetches the store, a snapshot of the record, the shared
 * catalogue and the findings, and passes them in. The catalogue goes in as a raw pointer that may
 * be null.
 */
#include "src/screens/wizard/step4/step4_customization.h"

#include <cstdint>
#include <string>
#include <utility>

#include "framework/hooks.h"
#include "src/loader/game_data_provider.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step4/attribute_rows.h"
#include "src/screens/wizard/step4/customization_figures.h"
#include "src/screens/wizard/step4/skill_rows.h"

namespace mg::ui {
namespace {

constexpr std::int64_t kNuyenPerKarma = 2000;

std::string number(std::int64_t value) { return std::to_string(value); }

// The figure shows remaining over total, for example "-7 / 50" with a total of 50 overspent by 7.
// The bar's over-budget state comes from the same figures.
VNode karma_bar(const CustomizationFigures& figures, const KarmaBudget& karma) {
  return budget_bar(BudgetKind::Karma, figures.over_budget(),
                    {
                        budget_label("Karma remaining:"),
                        budget_figure(BudgetKind::Karma, number(figures.karma_remaining) + " / " +
                                                             number(karma.total)),
                        budget_label("Attribute pts: " + number(figures.attribute_allowance) +
                                     " (free: " + number(figures.attribute_points_free) + ")"),
                        budget_label("Skill pts: " + number(figures.skill_allowance) +
                                     " (free: " + number(figures.skill_points_free) + ")"),
                    });
}

// The same words as the rule set's finding, which the banner above shows as well.
VNode overspend_warning(const CustomizationFigures& figures) {
  // Renders nothing while within budget; at a remaining balance of -7 the text reads "Over karma
  // budget by 7 points."
  if (!figures.over_budget()) return empty();
  return h("div", {class_name("advisory-warning")},
           "Over karma budget by " + number(-figures.karma_remaining) + " points.");
}

// div.attr-row: "Convert karma", the converted karma, "-" (bound 0) and "+" (the store stops it
// before the nuyen total would overflow) and the nuyen it brings, 2,000 a karma.
VNode karma_conversion_row(const KarmaBudget& karma, CharacterStore& store) {
  // In 64 bits: a document may carry more converted karma than 32-bit nuyen can hold.
  const std::int64_t nuyen = kNuyenPerKarma * karma.karma_to_nuyen;
  return h("div", {class_name("attr-row")},
           {
               h("span", {class_name("attr-name")}, "Convert karma"),
               spinner_value(std::to_string(karma.karma_to_nuyen)),
               spinner_button("-", "Lower converted karma", karma.karma_to_nuyen <= 0,
                              [&store] { store.decrease_karma_to_nuyen(); }),
               spinner_button("+", "Raise converted karma", false,
                              [&store] { store.increase_karma_to_nuyen(); }),
               h("span", {class_name("attr-cap")},
                 std::to_string(nuyen) + " \u00a5 (2,000\u00a5/karma)"),
           });
}

}  // namespace

VNode customization_page(const CharacterState& character, const GameData* catalogue,
                         const Findings& findings, CharacterStore& store) {
  // Computed once per render and shared by the bar and the warning, so both show the same numbers.
  const CustomizationFigures figures = customization_figures(character, catalogue);
  Children body;
  body.push_back(advisory_banner(findings, WizardStep::Step4Customization));
  body.push_back(karma_bar(figures, character.karma));
  body.push_back(h("p", {class_name("step-hint")},
                   "Priority allocation provides free points for attributes and skills. Extra "
                   "points cost 5 \u00d7 new rank in karma."));
  body.push_back(overspend_warning(figures));

  body.push_back(section_divider("ATTRIBUTES"));
  // The caps are looked up once for the record's metatype, and each row then reads its own column.
  const CapSet& caps = caps_for(character.meta.metatype);
  for (const AttrDef& def : ATTR_DEFS) {
    body.push_back(attribute_row(def, character.attributes[def.attribute],
                                 cap_of(caps, def.attribute), store));
  }

  body.push_back(section_divider("SKILLS"));
  for (const SkillDef& def : SKILL_DEFS) {
    body.push_back(skill_row(def, character.skills[def.skill], store));
  }

  body.push_back(section_divider("NUYEN CONVERSION"));
  body.push_back(karma_conversion_row(character.karma, store));
  return step_frame("CUSTOMIZATION (50 karma)", std::move(body));
}

VNode Step4Customization() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  // catalogue.get() may hand on a null pointer, which customization_page and customization_figures
  // both accept.
  return customization_page(*character, catalogue.get(), findings, store);
}

}  // namespace mg::ui
