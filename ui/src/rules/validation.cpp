/*
 * Runs the seven rule checks in a fixed order and collects each finding with its severity and
 * wizard step. Budget figures come from the exact, unclamped sums in exact_budget, so oversized
 * values still compare correctly. The attribute and skill allowances are read once and reused for
 * both the karma check and the attribute-point check. can_advance then filters these findings, so
 * only a Block finding for the current step stops progress; advisories never do.
 */
#include "src/rules/validation.h"

#include <algorithm>
#include <cstdint>

#include "src/record/budget.h"
#include "src/record/exact_budget.h"
#include "src/rules/allowances.h"

namespace mg::ui {
namespace {

std::string number(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::vector<ValidationIssue> validate(const CharacterState& character, const GameData& catalogue) {
  std::vector<ValidationIssue> issues;
  const auto add = [&issues](Severity severity, WizardStep step, std::string message) {
    issues.push_back({severity, step, std::move(message)});
  };

  if (!character.priorities.is_complete()) {
    add(Severity::Block, WizardStep::Step2Priorities, "Assign all 5 priorities before continuing.");
  }

  // Net karma is negative quality karma minus positive quality karma. For example, 25 negative and
  // 3 positive gives 22, which exceeds the limit of 20.
  const std::int64_t net =
      exact_quality_karma(character.qualities, catalogue.qualities, "negative") -
      exact_quality_karma(character.qualities, catalogue.qualities, "positive");
  // The comparison is strict, so a net of exactly the limit draws no finding.
  if (net > kNetKarmaLimit) {
    add(Severity::Advisory, WizardStep::Step3Qualities,
        "Net karma bonus (" + number(net) + ") exceeds 20 karma limit.");
  }

  if (character.qualities.size() > kQualityLimit) {
    add(Severity::Advisory, WizardStep::Step3Qualities,
        "Too many qualities (" + number(static_cast<std::int64_t>(character.qualities.size())) +
            "/6 max).");
  }

  // Quality karma is not part of this budget.
  const std::uint8_t attributes = attribute_allowance(character.priorities, catalogue.priorities);
  const std::uint8_t skills = skill_allowance(character.priorities, catalogue.priorities);
  const std::int64_t karma = exact_karma_in_step4(character, attributes, skills);
  // Karma over the total is only advisory, and the message reports the exact excess.
  if (karma > character.karma.total) {
    add(Severity::Advisory, WizardStep::Step4Customization,
        "Over karma budget by " + number(karma - character.karma.total) + " points.");
  }

  const std::int64_t points = exact_attribute_points(character.attributes);
  // The allowance is promoted from uint8_t to 64 bits for the comparison. Going over it is the one
  // budget check that blocks step four.
  if (points > attributes) {
    add(Severity::Block, WizardStep::Step4Customization,
        "Too many attribute points spent (" + number(points) + "/" + number(attributes) + ").");
  }

  // Clamped to 64 bits only for the message; the comparison is exact.
  const WideInt cost = exact_gear_cost(character.gear);
  // The nuyen total is widened to WideInt for this comparison, so a gear cost larger than any
  // 64-bit value is still compared correctly.
  if (cost > character.nuyen.total) {
    add(Severity::Advisory, WizardStep::Step5Gear,
        "Over nuyen budget by " +
            number(clamp_to_width<std::int64_t>(cost - character.nuyen.total)) + "\u00A5.");
  }

  for (const GearItem& line : character.gear) {
    const GearData* item = find_gear_by_id(line.gear_id, catalogue.gear);
    // Gear lines whose id is not in the catalogue are skipped. Each line that is found and over
    // the limit produces its own finding, so one item bought on two lines is reported twice.
    if (item && item->availability > kAvailabilityLimit) {
      add(Severity::Advisory, WizardStep::Step5Gear,
          line.name + " exceeds availability limit (" + number(item->availability) + "R/F).");
    }
  }
  return issues;
}

bool can_advance(WizardStep step, const std::vector<ValidationIssue>& issues) {
  // Only a Block finding of the same step stops progress; advisories, and blocks of other steps,
  // are ignored.
  return std::none_of(issues.begin(), issues.end(), [step](const ValidationIssue& issue) {
    return issue.severity == Severity::Block && issue.step == step;
  });
}

}  // namespace mg::ui
