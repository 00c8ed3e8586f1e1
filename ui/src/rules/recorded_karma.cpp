/*
 * Computes the step-four karma figure with the allowances taken from the catalogue's priority
 * table, and writes it into the record's karma.spent field on a copy taken by value.
 */
#include "src/rules/recorded_karma.h"

#include <utility>

#include "src/record/budget.h"
#include "src/rules/allowances.h"

namespace mg::ui {

std::int32_t step4_karma_spent(const CharacterState& character, const GameData* catalogue) {
  if (!catalogue) return total_karma_spent_in_step4(character, 0, 0);
  return total_karma_spent_in_step4(
      character, attribute_allowance(character.priorities, catalogue->priorities),
      skill_allowance(character.priorities, catalogue->priorities));
}

CharacterState with_recorded_karma(CharacterState character, const GameData* catalogue) {
  // Only karma.spent changes; every other field of the copy is returned as it was given.
  character.karma.spent = step4_karma_spent(character, catalogue);
  return character;
}

}  // namespace mg::ui
