/*
 * Renders the derived statistics as six label/value pairs under a divider. derived_stats_section
 * reduces the record to its attributes and the armour bonus summed from its gear. memo rebuilds
 * DerivedStats only when that pair compares unequal, so edits elsewhere in the record build
 * nothing here.
 */
#include "src/screens/wizard/step6/derived_stats_section.h"

#include <string>

#include "framework/component.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step6/finishing_figures.h"

namespace mg::ui {
namespace {

VNode derived_stat(std::string label, std::string value) {
  return h("div", {class_name("derived-stat")},
           {h("span", {class_name("derived-stat-label")}, label),
            h("span", {class_name("derived-stat-value")}, value)});
}

// Prints the number rather than a character: 7 gives "7".
std::string figure(std::uint8_t value) { return std::to_string(int{value}); }

// What the figures are derived from.
struct DerivedFrom {
  Attributes attributes;
  // Already summed from the gear and capped at 255 by armor_bonus_from_gear.
  std::uint8_t armor;
  bool operator==(const DerivedFrom&) const = default;
};

// Rendered again only when an attribute or the armour changes.
VNode DerivedStats(const DerivedFrom& from) {
  const Attributes& a = from.attributes;
  const std::uint8_t body = a.body.value();
  const std::uint8_t reaction = a.reaction.value();
  const std::uint8_t willpower = a.willpower.value();
  const std::uint8_t logic = a.logic.value();
  const std::uint8_t intuition = a.intuition.value();
  const std::uint8_t charisma = a.charisma.value();
  const std::uint8_t armor = from.armor;
  return fragment({
      section_divider("DERIVED STATS"),
      h("div", {class_name("derived-stats")},
        {
            derived_stat("Initiative (Rea+Int)",
                         figure(derive_initiative(reaction, intuition)) + " + 1D6"),
            derived_stat("Composure (Wil+Cha)", figure(derive_composure(willpower, charisma))),
            derived_stat("Judge Intentions (Wil+Int)",
                         figure(derive_judge_intentions(willpower, intuition))),
            derived_stat("Memory (Log+Int)", figure(derive_memory(logic, intuition))),
            derived_stat("Lift/Carry (Bod+Wil)", figure(derive_lift_carry(body, willpower))),
            derived_stat("Defense Rating (Bod+Armor)", figure(derive_defense_rating(body, armor))),
        }),
  });
}

}  // namespace

VNode derived_stats_section(const CharacterState& character) {
  // armor_bonus_from_gear runs on every call, but memo compares only its result. Gear changes that
  // leave the armour total unchanged therefore skip the rebuild.
  return memo(DerivedStats,
              DerivedFrom{character.attributes, armor_bonus_from_gear(character.gear)});
}

}  // namespace mg::ui
