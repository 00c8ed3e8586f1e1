// The wizard's findings, kept while the record and the catalogue stay the same.

#include "src/screens/wizard/frame/findings_memo.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/rules/validation.h"
#include "tests/ui/screens/wizard/frame/shipped_game_data.h"

namespace mg::ui {
namespace {

// Each call returns the one shared pointer the fixture's static holds. Repeated shipped() calls
// therefore hand the memo the same catalogue object.
SharedGameData shipped() { return testing_fixture::shipped_game_data(); }

using Record = std::shared_ptr<const CharacterState>;

// Fills the first how_many priority columns in the order metatype, attributes, skills,
// magic/resonance, resources, with ranks A to E in turn. For example, 2 sets metatype to A and
// attributes to B. Zero or less leaves every column unset, and anything above 5 acts as 5.
Record with_priorities(int how_many) {
  CharacterState c;
  const PriorityRank ranks[] = {PriorityRank::A, PriorityRank::B, PriorityRank::C, PriorityRank::D,
                                PriorityRank::E};
  if (how_many > 0) c.priorities.metatype = ranks[0];
  if (how_many > 1) c.priorities.attributes = ranks[1];
  if (how_many > 2) c.priorities.skills = ranks[2];
  if (how_many > 3) c.priorities.magic_resonance = ranks[3];
  if (how_many > 4) c.priorities.resources = ranks[4];
  return std::make_shared<const CharacterState>(std::move(c));
}

// The steps run in order against one memo, and each step's list is compared by pointer with the
// list from the step before. The expected identities show that an equal result comes back as the
// earlier pointer. That holds after a catalogue swap and after a different record with equal
// findings, so identity changes only when the findings do.
TEST(FindingsMemo, RunsTheRulesAgainOnlyForAnotherRecordOrCatalogue) {
  const Record incomplete = with_priorities(2);
  const Record complete = with_priorities(5);
  const Record incomplete_again = with_priorities(3);  // another record, the same findings
  // A separate GameData with the same content, so its pointer differs from shipped() while
  // validate gives equal results on it.
  const SharedGameData copy = std::make_shared<const GameData>(*shipped());

  struct Step {
    const char* what;
    Record record;
    SharedGameData catalogue;
    bool same_list;  // the list handed out by the step before
  };
  const Step steps[] = {
      {"the same record again", incomplete, shipped(), true},
      {"a record that is complete", complete, shipped(), false},
      {"the same record, another catalogue", complete, copy, true},
      {"back to an incomplete record", incomplete, copy, false},
      {"another record with the same findings", incomplete_again, copy, true},
      {"no catalogue", incomplete, nullptr, false},
  };
  FindingsMemo memo;
  // The baseline list that the first step's same_list is measured against.
  std::shared_ptr<const Findings> before = memo.of(incomplete, shipped());
  EXPECT_EQ(*before, validate(*incomplete, *shipped()));
  for (const Step& step : steps) {
    const std::shared_ptr<const Findings> now = memo.of(step.record, step.catalogue);
    // With a null catalogue the expected result is an empty Findings, and validate is not called,
    // since there is nothing to dereference.
    const Findings expected = step.catalogue ? validate(*step.record, *step.catalogue) : Findings{};
    EXPECT_EQ(*now, expected) << step.what;
    // Compares the shared pointers, not the lists, so this checks whether the memo handed out the
    // earlier object.
    EXPECT_EQ(now == before, step.same_list) << step.what;
    before = now;
  }
}

}  // namespace
}  // namespace mg::ui
