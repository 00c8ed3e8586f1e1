#pragma once
// The spending of the worked examples: 14 attribute points (body 5, agility 4, reaction 3,
// strength 2), athletics and biotech at 6 with a specialisation each, 3 karma converted. With
// allowances of 12 points and 10 ranks that is 25 + 65 + 3 = 93 karma.

#include "src/record/character_state.h"

namespace mg::ui::testing_fixture {

inline void spend_as_in_worked_examples(CharacterState& c) {
  c.attributes.body.points_spent = 5;
  c.attributes.agility.points_spent = 4;
  c.attributes.reaction.points_spent = 3;
  c.attributes.strength.points_spent = 2;
  c.skills.athletics = {6, "Running"};
  c.skills.biotech = {6, "Genetics"};
  c.karma.karma_to_nuyen = 3;
}

}  // namespace mg::ui::testing_fixture
