#pragma once
// The rule set: a record judged against the catalogue, as an ordered list of findings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"
#include "src/ui_state/ui_state.h"  // WizardStep

namespace mg::ui {

enum class Severity { Block, Advisory };

// The advisory limits of the qualities: the net karma they may bring, and how many.
inline constexpr std::int64_t kNetKarmaLimit = 20;
inline constexpr std::size_t kQualityLimit = 6;
// Gear above this availability draws an advisory.
inline constexpr int kAvailabilityLimit = 6;

struct ValidationIssue {
  Severity severity = Severity::Advisory;
  WizardStep step = WizardStep::Home;
  std::string message;

  bool operator==(const ValidationIssue&) const = default;
};

// The findings of the seven checks, in check order (one per gear line for availability).
std::vector<ValidationIssue> validate(const CharacterState& character, const GameData& catalogue);

// False when a finding of that step blocks.
bool can_advance(WizardStep step, const std::vector<ValidationIssue>& issues);

}  // namespace mg::ui
