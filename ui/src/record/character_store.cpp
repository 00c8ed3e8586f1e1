/*
 * Implements each store operation as one update whose lambda changes the record in place. Small
 * helpers give bounds-checked list access and ratings that step by one within a range without
 * wrapping. Every gear change goes through change_gear: it edits a copy, keeps the copy only if
 * the cost total passes the width test, and then recomputes nuyen spent. Karma conversion and
 * priority selection keep nuyen total in step at 2000 per converted karma.
 */
#include "src/record/character_store.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "src/record/budget.h"
#include "src/record/exact_budget.h"
#include "src/record/priority_selection.h"
#include "src/record/white_space.h"
#include "src/record/width.h"

namespace mg::ui {
namespace {

// Shared by select_priority and the two conversion steps, so a total recomputed from the rank
// matches one built up step by step.
constexpr std::int64_t kNuyenPerKarma = 2000;
// raise_skill stops at this rank and lower_skill at 0.
constexpr std::uint8_t kSkillRankLimit = 12;
// The type's maximum, so attribute points and knowledge ranks stop at 255 instead of wrapping to
// 0.
constexpr std::uint8_t kRatingLimit = std::numeric_limits<std::uint8_t>::max();

// Applies `change` to the entry at `index`; an index that names no entry changes nothing.
template <class T, class F>
void with_entry(std::vector<T>& list, std::size_t index, F&& change) {
  if (index < list.size()) change(list[index]);
}

// An index past the end removes nothing; the cast turns the index into the iterator's signed
// offset.
template <class T>
void remove_entry(std::vector<T>& list, std::size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// Raises only while below the limit, so a rating already at or above it, such as rank 15 read from
// a document with limit 12, is left as it is and never lowered.
void raise_below(std::uint8_t& rating, std::uint8_t limit) {
  if (rating < limit) ++rating;
}

// Lowers only while above the floor, so a rating at or below it stays put.
void lower_above(std::uint8_t& rating, std::uint8_t floor) {
  if (rating > floor) --rating;
}

// How far a cost total lies outside its width; 0 within it.
WideInt overshoot(WideInt cost) {
  // This relies on clamp_to_width saturating. A cost of 2147483650 clamps to 2147483647 and gives
  // 3; a cost of -2147483650 clamps to -2147483648, so the distance is -2 and the result is 2.
  const WideInt distance = cost - clamp_to_width<std::int32_t>(cost);
  return distance < 0 ? -distance : distance;
}

// Applies `change` to a copy of the gear lines and keeps it when their cost total stays within
// its width, or when it brings a total that lies beyond (an imported record) closer to it, so
// that such a record can still be mended; either way nuyen spent is recomputed from the lines.
template <class F>
void change_gear(CharacterState& c, F&& change) {
  // A copy, so a change that is refused leaves c.gear exactly as it was.
  std::vector<GearItem> lines = c.gear;
  // A change returns false when it did nothing, and then the copy is dropped without any cost
  // check.
  if (change(lines)) {
    const WideInt after = overshoot(exact_gear_cost(lines));
    // With an overshoot of 10 before the change, a result of 4 is kept and a result of 12 is
    // refused.
    if (after == 0 || after < overshoot(exact_gear_cost(c.gear))) c.gear = std::move(lines);
  }
  // This runs even when the change was refused or did nothing, so any gear operation replaces a
  // spent figure read from a document with one computed from the lines.
  c.nuyen.spent = total_gear_cost(c.gear);
}

// Refusing at the maximum keeps the quantity from wrapping to 0, and the false return makes
// change_gear drop the copy.
bool raise_quantity(GearItem& line) {
  if (line.quantity == std::numeric_limits<std::uint32_t>::max()) return false;
  ++line.quantity;
  return true;
}

}  // namespace

// A function-local static, built on the first call and returned on every later call.
CharacterStore& character_store() {
  static CharacterStore store;
  return store;
}

// The record is taken whole; no budget figure is recomputed here.
void CharacterStore::replace_character(CharacterState character) { replace(std::move(character)); }

void CharacterStore::set_name(std::string text) {
  update([&](CharacterState& c) { c.meta.name = std::move(text); });
}

void CharacterStore::set_metatype(MetatypeId metatype) {
  update([&](CharacterState& c) { c.meta.metatype = metatype; });
}

void CharacterStore::set_archetype(std::string text) {
  update([&](CharacterState& c) { c.meta.archetype = std::move(text); });
}

void CharacterStore::set_gender(std::string text) {
  update([&](CharacterState& c) { c.meta.gender = std::move(text); });
}

void CharacterStore::set_background(std::string text) {
  update([&](CharacterState& c) { c.meta.history.background = std::move(text); });
}

void CharacterStore::set_appearance(std::string text) {
  update([&](CharacterState& c) { c.meta.history.appearance = std::move(text); });
}

void CharacterStore::set_personality(std::string text) {
  update([&](CharacterState& c) { c.meta.history.personality = std::move(text); });
}

void CharacterStore::set_history_notes(std::string text) {
  update([&](CharacterState& c) { c.meta.history.notes = std::move(text); });
}

// Only the first match is removed, so a topic listed twice in a document needs two toggles to
// disappear. A new topic goes at the end, which keeps the order in which topics were ticked.
void CharacterStore::toggle_comfort_topic(const std::string& topic) {
  update([&](CharacterState& c) {
    auto& topics = c.meta.table_comfort;
    const auto found = std::find(topics.begin(), topics.end(), topic);
    if (found != topics.end()) {
      topics.erase(found);
    } else {
      topics.push_back(topic);
    }
  });
}

// Nuyen total is rebuilt from the new resources rank plus the conversion. kNuyenPerKarma is
// 64-bit, so the product is computed in 64 bits before it is clamped: 5 karma converted adds
// 10000.
void CharacterStore::select_priority(PriorityColumn column, PriorityRank rank) {
  update([&](CharacterState& c) {
    c.priorities = apply_priority_selection(c.priorities, column, rank);
    // A document may carry a conversion so large that the total leaves its width: saturate.
    c.nuyen.total = clamp_to_width<std::int32_t>(rank_to_nuyen(c.priorities.resources) +
                                                 kNuyenPerKarma * c.karma.karma_to_nuyen);
  });
}

void CharacterStore::set_magic_type(MagicResonanceType type) {
  update([&](CharacterState& c) { c.priorities.magic_type = type; });
}

// The lookup keeps ids unique: adding an id already selected does nothing. A new selection has
// empty notes.
void CharacterStore::add_quality(const std::string& quality_id) {
  update([&](CharacterState& c) {
    const bool selected =
        std::any_of(c.qualities.begin(), c.qualities.end(),
                    [&](const QualitySelection& s) { return s.quality_id == quality_id; });
    if (!selected) c.qualities.push_back({quality_id, ""});
  });
}

// Every entry with this id is removed, including duplicates read from a document.
void CharacterStore::remove_quality(const std::string& quality_id) {
  update([&](CharacterState& c) {
    std::erase_if(c.qualities,
                  [&](const QualitySelection& s) { return s.quality_id == quality_id; });
  });
}

// Only points_spent changes; base is left as it is.
void CharacterStore::raise_attribute(CoreAttribute attribute) {
  update(
      [&](CharacterState& c) { raise_below(c.attributes[attribute].points_spent, kRatingLimit); });
}

void CharacterStore::lower_attribute(CoreAttribute attribute) {
  update([&](CharacterState& c) { lower_above(c.attributes[attribute].points_spent, 0); });
}

void CharacterStore::raise_skill(ActiveSkill skill) {
  update([&](CharacterState& c) { raise_below(c.skills[skill].rank, kSkillRankLimit); });
}

void CharacterStore::lower_skill(ActiveSkill skill) {
  update([&](CharacterState& c) { lower_above(c.skills[skill].rank, 0); });
}

// Text that is_blank accepts clears the specialization, and the writer then leaves its key out of
// the JSON.
void CharacterStore::set_specialization(ActiveSkill skill, std::string text) {
  update([&](CharacterState& c) {
    auto& specialization = c.skills[skill].specialization;
    if (is_blank(text)) {
      specialization.reset();
    } else {
      specialization = std::move(text);
    }
  });
}

// The sums are worked out in 64 bits so that neither can overflow. Both must fit in 32 bits or
// nothing changes: a total of 2147483000 plus 2000 passes the limit, so the step is refused. This
// step adds to the current total rather than recomputing it from the rank.
void CharacterStore::increase_karma_to_nuyen() {
  update([](CharacterState& c) {
    const std::int64_t karma = std::int64_t{c.karma.karma_to_nuyen} + 1;
    const std::int64_t nuyen = c.nuyen.total + kNuyenPerKarma;
    if (!fits_width<std::int32_t>(karma) || !fits_width<std::int32_t>(nuyen)) return;
    c.karma.karma_to_nuyen = static_cast<std::int32_t>(karma);
    c.nuyen.total = static_cast<std::int32_t>(nuyen);
  });
}

// The step stops at zero conversions, and it is also refused if the total would drop below the
// 32-bit minimum.
void CharacterStore::decrease_karma_to_nuyen() {
  update([](CharacterState& c) {
    const std::int64_t nuyen = c.nuyen.total - kNuyenPerKarma;
    if (c.karma.karma_to_nuyen <= 0 || !fits_width<std::int32_t>(nuyen)) return;
    --c.karma.karma_to_nuyen;
    c.nuyen.total = static_cast<std::int32_t>(nuyen);
  });
}

// An id already in the list only raises that line's quantity, and the name and unit_cost passed in
// are ignored. A new id adds a line with quantity 1.
void CharacterStore::add_gear(const std::string& gear_id, std::string name,
                              std::int32_t unit_cost) {
  update([&](CharacterState& c) {
    change_gear(c, [&](std::vector<GearItem>& lines) {
      const auto found = std::find_if(lines.begin(), lines.end(), [&](const GearItem& line) {
        return line.gear_id == gear_id;
      });
      if (found != lines.end()) return raise_quantity(*found);
      lines.push_back({gear_id, std::move(name), 1, unit_cost, ""});
      return true;
    });
  });
}

// The index is checked first because the lambda indexes lines without a check. An index past the
// end returns before change_gear, so nuyen spent is not recomputed in that case.
void CharacterStore::increase_gear_quantity(std::size_t index) {
  update([&](CharacterState& c) {
    if (index >= c.gear.size()) return;
    change_gear(c, [&](std::vector<GearItem>& lines) { return raise_quantity(lines[index]); });
  });
}

void CharacterStore::decrease_gear_quantity(std::size_t index) {
  update([&](CharacterState& c) {
    if (index >= c.gear.size()) return;
    // Never below 1, and a quantity of 0 read from a document stays 0 instead of wrapping.
    change_gear(c, [&](std::vector<GearItem>& lines) {
      if (lines[index].quantity <= 1) return false;
      --lines[index].quantity;
      return true;
    });
  });
}

// Removal also goes through the width test: unit costs are signed, so dropping a line can move the
// total either way.
void CharacterStore::remove_gear(std::size_t index) {
  update([&](CharacterState& c) {
    if (index >= c.gear.size()) return;
    change_gear(c, [&](std::vector<GearItem>& lines) {
      remove_entry(lines, index);
      return true;
    });
  });
}

// A new contact starts at loyalty 1 and connection 1, the floors that the lower operations keep.
void CharacterStore::add_contact() {
  update([](CharacterState& c) { c.contacts.push_back({"", "", 1, 1, ""}); });
}

void CharacterStore::remove_contact(std::size_t index) {
  update([&](CharacterState& c) { remove_entry(c.contacts, index); });
}

void CharacterStore::set_contact_name(std::size_t index, std::string text) {
  update([&](CharacterState& c) {
    with_entry(c.contacts, index, [&](Contact& contact) { contact.name = std::move(text); });
  });
}

void CharacterStore::set_contact_archetype(std::size_t index, std::string text) {
  update([&](CharacterState& c) {
    with_entry(c.contacts, index, [&](Contact& contact) { contact.archetype = std::move(text); });
  });
}

// The cap comes from the caller. A loyalty already above it is left as it is, not reduced.
void CharacterStore::raise_contact_loyalty(std::size_t index, std::uint8_t cap) {
  update([&](CharacterState& c) {
    with_entry(c.contacts, index, [&](Contact& contact) { raise_below(contact.loyalty, cap); });
  });
}

void CharacterStore::lower_contact_loyalty(std::size_t index) {
  update([&](CharacterState& c) {
    with_entry(c.contacts, index, [&](Contact& contact) { lower_above(contact.loyalty, 1); });
  });
}

void CharacterStore::raise_contact_connection(std::size_t index, std::uint8_t cap) {
  update([&](CharacterState& c) {
    with_entry(c.contacts, index, [&](Contact& contact) { raise_below(contact.connection, cap); });
  });
}

void CharacterStore::lower_contact_connection(std::size_t index) {
  update([&](CharacterState& c) {
    with_entry(c.contacts, index, [&](Contact& contact) { lower_above(contact.connection, 1); });
  });
}

void CharacterStore::add_knowledge_skill() {
  update([](CharacterState& c) {
    c.knowledge_skills.push_back({"", KnowledgeCategory::Knowledge, 1, false});
  });
}

void CharacterStore::remove_knowledge_skill(std::size_t index) {
  update([&](CharacterState& c) { remove_entry(c.knowledge_skills, index); });
}

void CharacterStore::set_knowledge_name(std::size_t index, std::string text) {
  update([&](CharacterState& c) {
    with_entry(c.knowledge_skills, index,
               [&](KnowledgeSkill& skill) { skill.name = std::move(text); });
  });
}

// Only the exact text "Language" selects Language; any other text, including other letter case,
// gives Knowledge.
void CharacterStore::set_knowledge_category(std::size_t index, const std::string& text) {
  update([&](CharacterState& c) {
    with_entry(c.knowledge_skills, index, [&](KnowledgeSkill& skill) {
      skill.category =
          text == "Language" ? KnowledgeCategory::Language : KnowledgeCategory::Knowledge;
    });
  });
}

void CharacterStore::toggle_native_language(std::size_t index) {
  update([&](CharacterState& c) {
    with_entry(c.knowledge_skills, index,
               [](KnowledgeSkill& skill) { skill.is_native_language = !skill.is_native_language; });
  });
}

// Knowledge ranks stop only at 255 going up and at 1 going down.
void CharacterStore::raise_knowledge_rank(std::size_t index) {
  update([&](CharacterState& c) {
    with_entry(c.knowledge_skills, index,
               [](KnowledgeSkill& skill) { raise_below(skill.rank, kRatingLimit); });
  });
}

void CharacterStore::lower_knowledge_rank(std::size_t index) {
  update([&](CharacterState& c) {
    with_entry(c.knowledge_skills, index,
               [](KnowledgeSkill& skill) { lower_above(skill.rank, 1); });
  });
}

}  // namespace mg::ui
