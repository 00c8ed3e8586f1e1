/*
 * Builds each active-skill row as a memoized component. skill_row packs the definition, the
 * record's value and the store into a SkillRow, and SkillRowView renders rank spinners bounded by
 * 0 and kHighestRank plus a specialisation field whose every input goes to set_specialization.
 */
#include "src/screens/wizard/step4/skill_rows.h"

#include <cstdint>
#include <string>

#include "framework/component.h"
#include "src/record/white_space.h"
#include "src/screens/wizard/elements/step_elements.h"

namespace mg::ui {
namespace {

constexpr std::uint8_t kHighestRank = 12;

// Blank text is stored as no specialization: a field holding blanks already shows that, and
// keeps them while the user goes on typing.
bool shows_no_specialization(std::string_view held, std::string_view rendered) {
  // Held "  " with rendered "" gives true; held "a" with rendered "" gives false.
  return rendered.empty() && is_blank(held);
}

struct SkillRow {
  const SkillDef* def;  // into SKILL_DEFS
  SkillValue value;
  CharacterStore* store;
  // The defaulted equality compares def and store by address and the value field by field,
  // specialization included.
  bool operator==(const SkillRow&) const = default;
};

VNode SkillRowView(const SkillRow& row) {
  const SkillDef& def = *row.def;
  const SkillValue& value = row.value;
  CharacterStore& store = *row.store;
  const ActiveSkill skill = def.skill;
  return h(
      "div", {class_name("skill-row")},
      {
          h("span", {class_name("attr-name")}, def.name),
          spinner_value(std::to_string(int{value.rank})),
          spinner_button("-", "Lower " + std::string(def.name), value.rank == 0,
                         [&store, skill] { store.lower_skill(skill); }),
          spinner_button("+", "Raise " + std::string(def.name), value.rank >= kHighestRank,
                         [&store, skill] { store.raise_skill(skill); }),
          h("input", {type("text"), attr("placeholder", "Specialization"), class_name("spec-input"),
                      mg::ui::value(value.specialization.value_or(""), shows_no_specialization),
                      on_input([&store, skill](const Event& event) {
                        store.set_specialization(skill, event.value);
                      })}),
      });
}

}  // namespace

VNode skill_row(const SkillDef& def, const SkillValue& value, CharacterStore& store) {
  // The display name is the key, and each name is unique among SKILL_DEFS.
  return memo(SkillRowView, SkillRow{&def, value, &store}, std::string(def.name));
}

}  // namespace mg::ui
