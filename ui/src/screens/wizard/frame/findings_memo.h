#pragma once
// The wizard's findings kept between renders: the rule set runs again only when the record or
// the catalogue is another one, and a run that finds the same as before keeps the list it had,
// so whatever holds the list sees no change.

#include <memory>

#include "src/loader/game_data_provider.h"
#include "src/record/character_state.h"
#include "src/screens/wizard/elements/findings.h"

namespace mg::ui {

class FindingsMemo {
 public:
  // The findings of `record` against `catalogue`; none without a catalogue.
  const std::shared_ptr<const Findings>& of(const std::shared_ptr<const CharacterState>& record,
                                            const SharedGameData& catalogue);

 private:
  std::shared_ptr<const CharacterState> record_;
  SharedGameData catalogue_;
  std::shared_ptr<const Findings> findings_;
};

}  // namespace mg::ui
