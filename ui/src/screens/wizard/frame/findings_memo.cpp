/*
 * Caches the validation result for the last record and catalogue pointers seen.
 */
#include "src/screens/wizard/frame/findings_memo.h"

#include <utility>

#include "src/rules/validation.h"

namespace mg::ui {

const std::shared_ptr<const Findings>& FindingsMemo::of(
    const std::shared_ptr<const CharacterState>& record, const SharedGameData& catalogue) {
  // Identity, not equality, of record and catalogue decides a hit.
  if (findings_ && record == record_ && catalogue == catalogue_) return findings_;
  record_ = record;
  catalogue_ = catalogue;
  Findings fresh = catalogue ? validate(*record, *catalogue) : Findings{};
  // An equal result keeps the old pointer.
  if (!findings_ || fresh != *findings_) {
    findings_ = std::make_shared<const Findings>(std::move(fresh));
  }
  return findings_;
}

}  // namespace mg::ui
