/*
 * Renders one skill row: name, rank, "-" and "+" buttons bounded by 0 and kHighestRank, and a
 * specialization field. Every handler calls the CharacterStore, captured by reference, so the
 * store must outlive the rendered row.
 */
#include "src/components/wizard/step4/skill_rows.h"

#include <cstdint>
#include <string>

#include "src/components/wizard/elements/step_elements.h"
#include "src/store/character/white_space.h"

namespace mg::ui {
namespace {

// Highest rank "+" may reach; "+" is disabled from here up.
constexpr std::uint8_t kHighestRank = 12;

// Blank text is stored as no specialization: a field holding blanks already shows that, and
// keeps them while the user goes on typing.
bool shows_no_specialization(std::string_view held, std::string_view rendered) {
  // Example: the field holds "  " and the stored value renders as "". The function returns true,
  // so the typed spaces stay in the field.
  return rendered.empty() && is_blank(held);
}

}  // namespace

// The row key is the skill's name, so rows stay matched when the list changes.
VNode skill_row(const SkillDef& def, const SkillValue& value, CharacterStore& store) {
  const ActiveSkill skill = def.skill;
  return h(
      "div", {key(std::string(def.name)), class_name("skill-row")},
      {
          h("span", {class_name("attr-name")}, def.name),
          spinner_value(std::to_string(int{value.rank})),
          spinner_button("-", value.rank == 0, [&store, skill] { store.lower_skill(skill); }),
          spinner_button("+", value.rank >= kHighestRank,
                         [&store, skill] { store.raise_skill(skill); }),
          h("input", {type("text"), attr("placeholder", "Specialization"), class_name("spec-input"),
                      mg::ui::value(value.specialization.value_or(""), shows_no_specialization),
                      on_input([&store, skill](const Event& event) {
                        // The raw typed text goes to the store.
                        store.set_specialization(skill, event.value);
                      })}),
      });
}

}  // namespace mg::ui
