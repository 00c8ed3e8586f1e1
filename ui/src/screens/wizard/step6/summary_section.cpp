/*
 * Builds the finishing page's character summary as a divider followed by a block of rows, where
 * each row is a series of key and value spans. summary_section reads the record's meta,
 * priorities, karma, nuyen and qualities and turns each into text through the helpers here. Empty
 * name and archetype fields, and an empty quality list, show a dash. Quality ids are resolved to
 * names by a linear search of the catalogue.
 */
#include "src/screens/wizard/step6/summary_section.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "src/record/enum_names.h"
#include "src/rules/recorded_karma.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step6/finishing_figures.h"

namespace mg::ui {
namespace {

// The placeholder for an empty name or archetype, and for a record with no quality selections.
constexpr std::string_view kDash = "—";

std::string or_dash(const std::string& text) { return text.empty() ? std::string(kDash) : text; }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string number(std::int32_t value) { return std::to_string(value); }

// Returns the first catalogue entry whose id matches, so a duplicated id resolves to its earlier
// entry; nullptr when none matches.
const QualityData* find_quality(const std::string& id, const QualityListData& catalogue) {
  for (const QualityData& quality : catalogue.qualities) {
    if (quality.id == id) return &quality;
  }
  return nullptr;
}

struct Pair {
  std::string key;
  std::string value;
};

// Each pair becomes a key span followed by a value span, in the given order, so the
// Metatype/Archetype row holds four spans.
VNode summary_line(std::vector<Pair> pairs) {
  Children spans;
  for (Pair& pair : pairs) {
    spans.push_back(h("span", {class_name("summary-key")}, pair.key));
    spans.push_back(h("span", {class_name("summary-val")}, pair.value));
  }
  return h("div", {class_name("summary-line")}, std::move(spans));
}

}  // namespace

std::string priorities_text(const PriorityGrid& priorities) {
  return "A: " + quoted(find_col_for_rank_a(priorities)) +
         ", B: " + quoted(find_col_for_rank_b(priorities)) +
         ", C: " + quoted(find_col_for_rank_c(priorities)) +
         ", D: " + quoted(find_col_for_rank_d(priorities)) +
         ", E: " + quoted(find_col_for_rank_e(priorities));
}

std::string qualities_text(const std::vector<QualitySelection>& selections,
                           const QualityListData& catalogue) {
  // Only an empty list gives the dash; if no selection is found in the catalogue, the result is
  // the empty string.
  if (selections.empty()) return std::string(kDash);
  std::string text;
  bool first = true;
  for (const QualitySelection& selection : selections) {
    const QualityData* quality = find_quality(selection.quality_id, catalogue);
    if (!quality) continue;
    // The flag is set only after a name is written, so skipped selections add no stray separator:
    // unknown X, then Y, then Z gives "Y, Z".
    if (!first) text += ", ";
    text += quality->name;
    first = false;
  }
  return text;
}

// Karma spent is computed by step4_karma_spent against the catalogue and shown over the record's
// total; nuyen is shown as spent over total, for example "1500¥/5000¥".
VNode summary_section(const CharacterState& character, const GameData& catalogue) {
  const CharacterMeta& meta = character.meta;
  return fragment({
      section_divider("CHARACTER SUMMARY"),
      h("div", {class_name("character-summary")},
        {
            summary_line({{"Name:", or_dash(meta.name)}}),
            summary_line({{"Metatype:", std::string(enum_name(meta.metatype))},
                          {"Archetype:", or_dash(meta.archetype)}}),
            summary_line({{"Priorities:", priorities_text(character.priorities)}}),
            summary_line({{"Karma spent:", number(step4_karma_spent(character, &catalogue)) + "/" +
                                               number(character.karma.total)},
                          {"Nuyen:", number(character.nuyen.spent) + "¥/" +
                                         number(character.nuyen.total) + "¥"}}),
            summary_line(
                {{"Qualities:", qualities_text(character.qualities, catalogue.qualities)}}),
        }),
  });
}

}  // namespace mg::ui
