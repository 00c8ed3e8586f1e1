/*
 * Computes the raw, unclamped budget figures that the rule set compares: quality karma by type,
 * attribute points, the karma spent on attributes and skills beyond their free allowances, and the
 * total gear cost. Attribute ratings and skill ranks are first copied into fixed arrays indexed by
 * the enum's underlying value. karma_for_ratings then gives the free allowance to the earliest
 * entries and prices each remaining step with karma_beyond_free. Sums are kept in 64 bits, and
 * gear cost in WideInt, so a document whose figures exceed the fields' widths still compares
 * exactly.
 */
#include "src/record/exact_budget.h"

#include <algorithm>
#include <array>

namespace mg::ui {
namespace {

// Karma for `points` ratings bought on top of `covered` free ones, from a rating of `base`:
// the k-th costs 5 x (base + covered + k), summed in closed form.
std::int64_t karma_beyond_free(std::int64_t base, std::int64_t covered, std::int64_t points) {
  // Worked example: base 1, covered 3, points 2 gives 5 × (2 × 4 + 3) = 55, which is the same as 5
  // × (1+3+1) + 5 × (1+3+2) = 25 + 30.
  return 5 * (points * (base + covered) + points * (points + 1) / 2);
}

// Hands the free points to the ratings in order, the earliest first, and prices the rest.
template <std::size_t N>
std::int64_t karma_for_ratings(const std::array<std::int64_t, N>& points, std::int64_t free,
                               std::int64_t base) {
  // Order matters because the free points go to the earliest entries. For example, points {3, 2}
  // with 4 free at base 1: the first entry takes 3 free and costs 0, and the second takes the last
  // free point and pays 5 × (1+1+1) = 15 for its other point.
  std::int64_t total = 0;
  for (std::int64_t p : points) {
    // An entry never takes more free points than it has, so `free` never goes negative, and once
    // it reaches 0 every later point is paid in full.
    const std::int64_t covered = std::min(free, p);
    free -= covered;
    total += karma_beyond_free(base, covered, p - covered);
  }
  return total;
}

template <std::size_t N>
std::int64_t sum(const std::array<std::int64_t, N>& values) {
  std::int64_t total = 0;
  for (std::int64_t v : values) total += v;
  return total;
}

// Each attribute's points_spent is stored at its enum's underlying value, so slot order follows
// the enum, which sets which attributes receive free points first.
std::array<std::int64_t, 9> attribute_points(const Attributes& attributes) {
  std::array<std::int64_t, 9> points{};
  for (CoreAttribute a : all_values<CoreAttribute>()) {
    points[static_cast<std::size_t>(a)] = attributes[a].points_spent;
  }
  return points;
}

// Skill ranks are stored at each ActiveSkill's underlying value, in the same way as the
// attributes.
std::array<std::int64_t, 19> skill_ranks(const SkillSet& skills) {
  std::array<std::int64_t, 19> ranks{};
  for (ActiveSkill s : all_values<ActiveSkill>())
    ranks[static_cast<std::size_t>(s)] = skills[s].rank;
  return ranks;
}

}  // namespace

// Each selection is looked up by a linear search for a catalogue entry that matches both the id
// and the type. A selection with no such entry adds nothing, and a quality selected twice is
// counted twice.
std::int64_t exact_quality_karma(const std::vector<QualitySelection>& selections,
                                 const QualityListData& qualities, std::string_view type) {
  std::int64_t total = 0;
  for (const QualitySelection& selection : selections) {
    const auto found = std::find_if(
        qualities.qualities.begin(), qualities.qualities.end(),
        [&](const QualityData& q) { return q.id == selection.quality_id && q.type == type; });
    if (found != qualities.qualities.end()) total += found->karma_cost;
  }
  return total;
}

std::int64_t exact_attribute_points(const Attributes& attributes) {
  return sum(attribute_points(attributes));
}

std::int64_t exact_karma_on_attributes(const Attributes& attributes, std::uint8_t allowance) {
  const auto points = attribute_points(attributes);
  // Attributes are priced from a base rating of 1. The allowance is capped at the points actually
  // spent, so the free pool is never larger than what can be used.
  return karma_for_ratings(points, std::min<std::int64_t>(sum(points), allowance), 1);
}

std::int64_t exact_karma_on_skills(const SkillSet& skills, std::uint8_t allowance) {
  const auto ranks = skill_ranks(skills);
  // Skills are priced from a base of 0, so with no free ranks a first rank costs 5 × 1 = 5.
  std::int64_t total = karma_for_ratings(ranks, std::min<std::int64_t>(sum(ranks), allowance), 0);
  for (ActiveSkill s : all_values<ActiveSkill>()) {
    // Each specialization adds a flat 5 karma, on top of rank costs and regardless of the
    // allowance.
    if (skills[s].specialization) total += 5;
  }
  return total;
}

std::int64_t exact_karma_in_step4(const CharacterState& character, std::uint8_t attribute_allowance,
                                  std::uint8_t skill_allowance) {
  // karma_to_nuyen is added as it stands, so karma converted to nuyen counts against the same
  // karma budget.
  return exact_karma_on_attributes(character.attributes, attribute_allowance) +
         exact_karma_on_skills(character.skills, skill_allowance) + character.karma.karma_to_nuyen;
}

WideInt exact_gear_cost(const std::vector<GearItem>& lines) {
  WideInt total = 0;
  for (const GearItem& line : lines) {
    // Both factors are widened before multiplying, so the product and the running total are
    // computed in WideInt and cannot wrap.
    total += static_cast<WideInt>(line.quantity) * static_cast<WideInt>(line.unit_cost);
  }
  return total;
}

}  // namespace mg::ui
