/*
 * Checks the character store's edits through a fixture that counts change notifications. Each test
 * drives public operations, then compares the held record and the count. The tests fix three
 * rules: an operation that changes nothing sends no notification, indices with no entry and
 * results past their integer widths are refused, and nuyen totals and spent sums are worked out
 * again from priorities, karma conversion and gear lines. replace_character plants records that
 * ordinary edits could not reach, such as duplicates, stale sums, or values at the edges of their
 * types.
 */
#include "src/record/character_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace mg::ui {
namespace {

using R = PriorityRank;
using C = PriorityColumn;

// Type limits for the width tests: signed 32-bit nuyen totals and spent sums, and unsigned 32-bit
// gear quantities.
constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();

// A store with a counter of its notifications.
class CharacterStoreTest : public testing::Test {
 protected:
  // Shorthand for the store's current record, read again at each call so assertions see the latest
  // edit.
  const CharacterState& record() const { return store.value(); }

  // Declared before subscription on purpose: members are initialized in declaration order, so the
  // store exists when subscribe is called on it.
  CharacterStore store;
  // Counts every notification since construction; tests compare it to show that refused or
  // no-change operations send none.
  int notifications = 0;
  // Members are destroyed in reverse order, so this subscription ends before the store it listens
  // to.
  CharacterStore::Subscription subscription = store.subscribe([this] { ++notifications; });
};

// character_store() gives the same object on every call, and that object starts with a default
// CharacterState.
TEST(CharacterStorePage, OneStoreStartingWithTheDefaultRecord) {
  EXPECT_EQ(&character_store(), &character_store());
  EXPECT_EQ(character_store().value(), CharacterState{});
}

TEST_F(CharacterStoreTest, ObserversOfThePlainStoreHearTheOperations) {
  // Reached through its Store<CharacterState> base; a subscriber here hears the same notifications
  // as one on the store itself.
  Store<CharacterState>& observed = store;  // what use_store takes
  int heard = 0;
  auto listening = observed.subscribe([&] { ++heard; });
  store.set_name("Kira");
  // Setting the same name again changes nothing, so only the first call counts and heard ends at
  // 1.
  store.set_name("Kira");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(observed.get()->meta.name, "Kira");
}

TEST_F(CharacterStoreTest, StartsWithTheDefaultRecord) {
  EXPECT_EQ(record(), CharacterState{});
  EXPECT_EQ(notifications, 0);
}

// Replacing with a record equal to the held one sends nothing; only the switch to a different
// record counts.
TEST_F(CharacterStoreTest, ReplacingNotifiesOnlyForADifferentRecord) {
  CharacterState other;
  other.meta.name = "Kira";
  store.replace_character(CharacterState{});
  EXPECT_EQ(notifications, 0);
  store.replace_character(other);
  EXPECT_EQ(notifications, 1);
  store.replace_character(other);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(record(), other);
}

// The pointer from get() still shows the old empty name after set_name, so edits install a new
// record rather than writing into the one readers hold.
TEST_F(CharacterStoreTest, ReadersKeepTheRecordTheyHold) {
  const auto before = store.get();
  store.set_name("Kira");
  EXPECT_EQ(before->meta.name, "");
  EXPECT_EQ(record().meta.name, "Kira");
}

TEST_F(CharacterStoreTest, RoleAndHistoryTextsAreStoredAsTyped) {
  store.set_name("  Kira ");
  store.set_metatype(MetatypeId::Ork);
  store.set_archetype("Face");
  store.set_gender(" ");
  store.set_background("b");
  store.set_appearance("a");
  store.set_personality("p");
  store.set_history_notes("n");
  // Eight setters, each a real change, give eight notifications; the texts keep their spaces
  // exactly as given.
  EXPECT_EQ(notifications, 8);
  const CharacterMeta expected{"  Kira ", MetatypeId::Ork, "Face", " ", {"b", "a", "p", "n"}, {}};
  EXPECT_EQ(record().meta, expected);
  // An archetype equal to the current one sends no notification.
  store.set_archetype("Face");
  EXPECT_EQ(notifications, 8);
}

TEST_F(CharacterStoreTest, ComfortTopicsToggle) {
  store.toggle_comfort_topic("Violence");
  store.toggle_comfort_topic("Drugs");
  EXPECT_EQ(record().meta.table_comfort, (std::vector<std::string>{"Violence", "Drugs"}));
  store.toggle_comfort_topic("Violence");
  EXPECT_EQ(record().meta.table_comfort, (std::vector<std::string>{"Drugs"}));
  store.toggle_comfort_topic("drugs");  // exact comparison: a new topic
  EXPECT_EQ(record().meta.table_comfort, (std::vector<std::string>{"Drugs", "drugs"}));

  // A duplicate can only come from replace_character. Toggling "A" removes just the first
  // occurrence, so {A, B, A} becomes {B, A}.
  CharacterState doubled;
  doubled.meta.table_comfort = {"A", "B", "A"};
  store.replace_character(doubled);
  store.toggle_comfort_topic("A");
  EXPECT_EQ(record().meta.table_comfort, (std::vector<std::string>{"B", "A"}));
}

TEST_F(CharacterStoreTest, ResourcesPriorityAndConversionKeepTheNuyenTotal) {
  struct Step {
    std::function<void(CharacterStore&)> apply;
    std::int32_t total;
    std::int32_t karma_to_nuyen;
  };
  // The total is the Resources rank's nuyen plus 2000 per converted karma. For example, after
  // three conversions at rank C it is 150000 + 6000 = 156000, and moving to rank D gives 50000 +
  // 6000 = 56000. A Metatype selection leaves the total alone.
  const std::vector<Step> steps = {
      {[](CharacterStore& s) { s.select_priority(C::Resources, R::A); }, 450000, 0},
      {[](CharacterStore& s) { s.select_priority(C::Metatype, R::B); }, 450000, 0},
      {[](CharacterStore& s) { s.select_priority(C::Resources, R::C); }, 150000, 0},
      {[](CharacterStore& s) { s.increase_karma_to_nuyen(); }, 152000, 1},
      {[](CharacterStore& s) { s.increase_karma_to_nuyen(); }, 154000, 2},
      {[](CharacterStore& s) { s.increase_karma_to_nuyen(); }, 156000, 3},
      {[](CharacterStore& s) { s.select_priority(C::Resources, R::D); }, 56000, 3},
      {[](CharacterStore& s) { s.decrease_karma_to_nuyen(); }, 54000, 2},
      {[](CharacterStore& s) { s.decrease_karma_to_nuyen(); }, 52000, 1},
      {[](CharacterStore& s) { s.decrease_karma_to_nuyen(); }, 50000, 0},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].apply(store);
    EXPECT_EQ(record().nuyen.total, steps[i].total) << "step " << i;
    EXPECT_EQ(record().karma.karma_to_nuyen, steps[i].karma_to_nuyen) << "step " << i;
    // Every step is a real change, so the count rises by one per step.
    EXPECT_EQ(notifications, static_cast<int>(i + 1)) << "step " << i;
  }
  store.decrease_karma_to_nuyen();  // at 0
  EXPECT_EQ(record().nuyen.total, 50000);
  EXPECT_EQ(notifications, static_cast<int>(steps.size()));
  EXPECT_EQ(record().priorities.metatype, R::B);
  // The Metatype rank chosen in the second step survives the later Resources changes.
  EXPECT_EQ(record().karma.total, 50);
}

// Skills takes A from Attributes, which receives Skills' former C.
TEST_F(CharacterStoreTest, SelectingAHeldRankSwapsTheColumns) {
  store.select_priority(C::Attributes, R::A);
  store.select_priority(C::Skills, R::C);
  store.select_priority(C::Skills, R::A);
  EXPECT_EQ(record().priorities.skills, R::A);
  EXPECT_EQ(record().priorities.attributes, R::C);

  // Skills held nothing before, so Attributes is handed Unassigned.
  store.replace_character(CharacterState{});
  store.select_priority(C::Attributes, R::A);
  store.select_priority(C::Skills, R::A);
  EXPECT_EQ(record().priorities.skills, R::A);
  EXPECT_EQ(record().priorities.attributes, R::Unassigned);

  // Changing ranks keeps the chosen magic type.
  store.set_magic_type(MagicResonanceType::Technomancer);
  store.select_priority(C::MagicResonance, R::B);
  EXPECT_EQ(record().priorities.magic_type, MagicResonanceType::Technomancer);
}

// 2,000,000 conversions give 4e9 nuyen. Adding rank A's 450000 passes the signed 32-bit maximum,
// so the total stops at kI32Max. The negative count with rank E stops at kI32Min.
TEST_F(CharacterStoreTest, SelectingAPrioritySaturatesATotalPastItsWidth) {
  CharacterState huge;
  huge.karma.karma_to_nuyen = 2'000'000;  // 4e9 nuyen
  store.replace_character(huge);
  store.select_priority(C::Resources, R::A);
  EXPECT_EQ(record().nuyen.total, kI32Max);
  huge.karma.karma_to_nuyen = -2'000'000;
  store.replace_character(huge);
  store.select_priority(C::Resources, R::E);
  EXPECT_EQ(record().nuyen.total, kI32Min);
}

TEST_F(CharacterStoreTest, ConversionRefusesToLeaveTheWidth) {
  CharacterState edge;
  // Adding 2000 to kI32Max - 1999 would pass kI32Max by one, so the conversion is refused.
  edge.nuyen.total = kI32Max - 1999;
  store.replace_character(edge);
  const int before = notifications;
  store.increase_karma_to_nuyen();
  EXPECT_EQ(record(), edge);
  edge.nuyen.total = 0;
  // The conversion count itself cannot be raised past its width.
  edge.karma.karma_to_nuyen = kI32Max;
  store.replace_character(edge);
  store.increase_karma_to_nuyen();
  EXPECT_EQ(record(), edge);
  edge.karma.karma_to_nuyen = 1;
  // Subtracting 2000 from kI32Min + 1999 would go one below kI32Min, so the decrease is refused.
  edge.nuyen.total = kI32Min + 1999;
  store.replace_character(edge);
  store.decrease_karma_to_nuyen();
  EXPECT_EQ(record(), edge);
  // A count below zero is not lowered further, even though the nuyen total would fit.
  edge.karma.karma_to_nuyen = -3;
  edge.nuyen.total = 0;
  store.replace_character(edge);
  store.decrease_karma_to_nuyen();
  EXPECT_EQ(record(), edge);
  EXPECT_EQ(notifications, before + 3);  // the three replacements only
}

// A quality id already selected is not added again, and removing an absent id sends nothing.
TEST_F(CharacterStoreTest, QualitiesAreSelectedOnce) {
  store.add_quality("ambidextrous");
  store.add_quality("toughness");
  store.add_quality("ambidextrous");
  EXPECT_EQ(notifications, 2);
  EXPECT_EQ(record().qualities,
            (std::vector<QualitySelection>{{"ambidextrous", ""}, {"toughness", ""}}));
  store.remove_quality("allergy");
  EXPECT_EQ(notifications, 2);

  // Unlike the comfort toggle, removing a quality drops every entry with that id, whatever its
  // second field.
  CharacterState doubled;
  doubled.qualities = {{"a", "x"}, {"b", ""}, {"a", "y"}};
  store.replace_character(doubled);
  store.remove_quality("a");
  EXPECT_EQ(record().qualities, (std::vector<QualitySelection>{{"b", ""}}));
}

// Lowering at zero points is refused. Logic keeps base 1 while its points go to 2 and back to 1.
TEST_F(CharacterStoreTest, AttributePointsStopAtTheirBounds) {
  store.lower_attribute(CoreAttribute::Body);
  EXPECT_EQ(notifications, 0);
  store.raise_attribute(CoreAttribute::Logic);
  store.raise_attribute(CoreAttribute::Logic);
  EXPECT_EQ(record().attributes.logic, (AttributeValue{1, 2}));
  store.lower_attribute(CoreAttribute::Logic);
  EXPECT_EQ(record().attributes.logic, (AttributeValue{1, 1}));

  // 255 points is the ceiling for a raise; the refused raise sends nothing.
  CharacterState top;
  top.attributes.edge.points_spent = 255;
  store.replace_character(top);
  const int before = notifications;
  store.raise_attribute(CoreAttribute::Edge);
  EXPECT_EQ(record().attributes.edge.points_spent, 255);
  EXPECT_EQ(notifications, before);
}

// Lowering at rank 0 is refused. Fourteen raises stop at rank 12, so only twelve of them notify.
TEST_F(CharacterStoreTest, SkillRanksStayBetweenZeroAndTwelve) {
  store.lower_skill(ActiveSkill::Con);
  EXPECT_EQ(notifications, 0);
  for (int i = 0; i < 14; ++i) store.raise_skill(ActiveSkill::Firearms);
  EXPECT_EQ(record().skills.firearms.rank, 12);
  EXPECT_EQ(notifications, 12);

  // A rank above 12 cannot be raised further but can still be lowered one step at a time.
  CharacterState high;
  high.skills.stealth.rank = 40;  // from a document
  store.replace_character(high);
  store.raise_skill(ActiveSkill::Stealth);
  EXPECT_EQ(record().skills.stealth.rank, 40);
  store.lower_skill(ActiveSkill::Stealth);
  EXPECT_EQ(record().skills.stealth.rank, 39);
}

// Specializations are stored untrimmed. Text made only of white space, including Unicode spaces,
// is stored as no specialization.
TEST_F(CharacterStoreTest, BlankSpecializationsAreNoSpecialization) {
  store.set_specialization(ActiveSkill::Athletics, " Running ");
  EXPECT_EQ(record().skills.athletics.specialization, " Running ");
  store.set_specialization(ActiveSkill::Athletics, "   ");
  EXPECT_EQ(record().skills.athletics.specialization, std::nullopt);
  store.set_specialization(ActiveSkill::Athletics, "\xE3\x80\x80\t");  // ideographic space, tab
  EXPECT_EQ(record().skills.athletics.specialization, std::nullopt);
  // Clearing to nothing when already nothing is no change, so the second blank text sends no
  // notification.
  EXPECT_EQ(notifications, 2);
  store.set_specialization(ActiveSkill::Sorcery, "\xE2\x80\x8B");  // zero-width space is text
  EXPECT_EQ(record().skills.sorcery.specialization, "\xE2\x80\x8B");
}

// Adding an id already present raises its quantity and keeps the first name and cost. Spent is the
// sum of quantity times cost: 2 × 250 = 500, then 500 + 2 × 100 = 700, then 250 + 200 = 450, and
// finally 200 after the medkit line goes.
TEST_F(CharacterStoreTest, GearLinesKeepNuyenSpent) {
  store.add_gear("medkit", "Medkit", 250);
  store.add_gear("medkit", "Renamed", 999);
  ASSERT_EQ(record().gear.size(), 1u);
  EXPECT_EQ(record().gear[0], (GearItem{"medkit", "Medkit", 2, 250, ""}));
  EXPECT_EQ(record().nuyen.spent, 500);
  store.add_gear("helmet", "Helmet", 100);
  store.increase_gear_quantity(1);
  EXPECT_EQ(record().nuyen.spent, 700);
  store.decrease_gear_quantity(0);
  EXPECT_EQ(record().gear[0].quantity, 1u);
  EXPECT_EQ(record().nuyen.spent, 450);
  const int before = notifications;
  store.decrease_gear_quantity(0);  // at 1
  EXPECT_EQ(record().gear[0].quantity, 1u);
  EXPECT_EQ(notifications, before);
  store.remove_gear(0);
  EXPECT_EQ(record().gear, (std::vector<GearItem>{{"helmet", "Helmet", 2, 100, ""}}));
  EXPECT_EQ(record().nuyen.spent, 200);
}

// Even a refused decrease recomputes spent from the lines: 1 × 250 + 0 × 40 = 250 replaces the
// stale 12345.
TEST_F(CharacterStoreTest, GearOperationsRecomputeAStaleSpentEvenWhenRefused) {
  CharacterState stale;
  stale.gear = {{"medkit", "Medkit", 1, 250, ""}, {"empty", "Empty", 0, 40, ""}};
  stale.nuyen.spent = 12345;
  store.replace_character(stale);
  store.decrease_gear_quantity(0);  // refused at 1
  EXPECT_EQ(record().gear, stale.gear);
  EXPECT_EQ(record().nuyen.spent, 250);

  store.replace_character(stale);
  store.decrease_gear_quantity(1);  // a quantity of 0 stays 0
  EXPECT_EQ(record().gear[1].quantity, 0u);
  EXPECT_EQ(record().nuyen.spent, 250);
}

// None of these five operations fits the widths, so the record and the count stay as they were.
TEST_F(CharacterStoreTest, GearOperationsRefuseToLeaveTheWidths) {
  CharacterState edge;
  edge.gear = {{"deck", "Deck", 1, kI32Max, ""}, {"bulk", "Bulk", kU32Max, 0, ""}};
  edge.nuyen.spent = kI32Max;
  store.replace_character(edge);
  const int before = notifications;
  store.increase_gear_quantity(0);  // cost past the signed 32-bit range
  store.add_gear("deck", "Deck", kI32Max);
  store.add_gear("pen", "Pen", 1);
  store.increase_gear_quantity(1);  // quantity past its width
  store.add_gear("bulk", "Bulk", 0);
  EXPECT_EQ(record(), edge);
  EXPECT_EQ(notifications, before);

  // Spent starts at kI32Min + 1. Removing the fee of 1 lands exactly on kI32Min, which still fits.
  CharacterState low;
  low.gear = {{"rebate", "Rebate", 1, kI32Min, ""}, {"fee", "Fee", 1, 1, ""}};
  low.nuyen.spent = kI32Min + 1;
  store.replace_character(low);
  store.remove_gear(1);  // would leave kI32Min: fits
  EXPECT_EQ(record().nuyen.spent, kI32Min);
  store.add_gear("rebate", "Rebate", kI32Min);  // 2 x kI32Min does not
  EXPECT_EQ(record().gear[0].quantity, 1u);
}

// The imported lines sum to 4 × kI32Max. A change that moves the sum farther out is refused, while
// one that moves it closer is taken even if it is still out of range. The final sum, 1 × kI32Max,
// fits.
TEST_F(CharacterStoreTest, AnImportedLoadoutPastTheWidthCanStillBeMended) {
  CharacterState imported;
  imported.gear = {{"deck", "Deck", 2, kI32Max, ""}, {"rig", "Rig", 2, kI32Max, ""}};
  store.replace_character(imported);
  store.increase_gear_quantity(0);  // farther out: refused
  EXPECT_EQ(record().gear, imported.gear);
  store.remove_gear(1);  // closer, still beyond
  ASSERT_EQ(record().gear.size(), 1u);
  store.decrease_gear_quantity(0);  // back within
  EXPECT_EQ(record().gear[0].quantity, 1u);
  EXPECT_EQ(record().nuyen.spent, kI32Max);
}

// A new contact starts as {"", "", 1, 1, ""}. The second argument to the raise calls caps the
// raise, so loyalty stops at 3 and connection stays at 1. Lowering stops at 1.
TEST_F(CharacterStoreTest, ContactsAndTheirRatings) {
  store.add_contact();
  EXPECT_EQ(record().contacts, (std::vector<Contact>{{"", "", 1, 1, ""}}));
  store.set_contact_name(0, "Mona");
  store.set_contact_archetype(0, "Fixer");
  for (int i = 0; i < 5; ++i) store.raise_contact_loyalty(0, 3);
  for (int i = 0; i < 5; ++i) store.raise_contact_connection(0, 1);
  EXPECT_EQ(record().contacts[0], (Contact{"Mona", "Fixer", 3, 1, ""}));
  for (int i = 0; i < 5; ++i) store.lower_contact_loyalty(0);
  store.lower_contact_connection(0);
  EXPECT_EQ(record().contacts[0].loyalty, 1);
  EXPECT_EQ(record().contacts[0].connection, 1);
  const int before = notifications;
  store.remove_contact(0);
  EXPECT_TRUE(record().contacts.empty());
  EXPECT_EQ(notifications, before + 1);
}

// A new knowledge skill starts at rank 1 and cannot be lowered below it. The add accounts for the
// single notification.
TEST_F(CharacterStoreTest, KnowledgeSkillsAndTheirRankBounds) {
  store.add_knowledge_skill();
  EXPECT_EQ(record().knowledge_skills,
            (std::vector<KnowledgeSkill>{{"", KnowledgeCategory::Knowledge, 1, false}}));
  store.lower_knowledge_rank(0);
  EXPECT_EQ(notifications, 1);
  store.set_knowledge_name(0, "Sperethiel");
  store.set_knowledge_category(0, "Language");
  store.toggle_native_language(0);
  store.raise_knowledge_rank(0);
  EXPECT_EQ(record().knowledge_skills[0],
            (KnowledgeSkill{"Sperethiel", KnowledgeCategory::Language, 2, true}));
  // The category text is matched exactly: "language" is not "Language" and falls back to
  // Knowledge.
  store.set_knowledge_category(0, "language");
  EXPECT_EQ(record().knowledge_skills[0].category, KnowledgeCategory::Knowledge);

  CharacterState high;
  // Rank rises to 255 and no further; the refused raise sends nothing.
  high.knowledge_skills = {{"Lore", KnowledgeCategory::Knowledge, 254, false}};
  store.replace_character(high);
  store.raise_knowledge_rank(0);
  EXPECT_EQ(record().knowledge_skills[0].rank, 255);
  const int before = notifications;
  store.raise_knowledge_rank(0);
  EXPECT_EQ(record().knowledge_skills[0].rank, 255);
  EXPECT_EQ(notifications, before);
  store.remove_knowledge_skill(0);
  EXPECT_TRUE(record().knowledge_skills.empty());
}

// Each index past the single entry, up to the largest size_t, is refused without touching the
// record. Unlike in-range gear operations, this leaves the stale spent alone.
TEST_F(CharacterStoreTest, AnIndexThatNamesNoEntryChangesNothing) {
  CharacterState one_each;
  one_each.gear = {{"medkit", "Medkit", 2, 250, ""}};
  one_each.nuyen.spent = 7;  // stale, and stays so
  one_each.contacts = {{"Mona", "Fixer", 2, 2, ""}};
  one_each.knowledge_skills = {{"Lore", KnowledgeCategory::Knowledge, 2, false}};
  store.replace_character(one_each);
  const int before = notifications;
  const std::vector<std::function<void(CharacterStore&)>> operations = {
      [](CharacterStore& s) { s.increase_gear_quantity(1); },
      [](CharacterStore& s) { s.decrease_gear_quantity(1); },
      [](CharacterStore& s) { s.remove_gear(1); },
      [](CharacterStore& s) { s.remove_contact(1); },
      [](CharacterStore& s) { s.set_contact_name(1, "x"); },
      [](CharacterStore& s) { s.set_contact_archetype(1, "x"); },
      [](CharacterStore& s) { s.raise_contact_loyalty(1, 9); },
      [](CharacterStore& s) { s.lower_contact_loyalty(1); },
      [](CharacterStore& s) { s.raise_contact_connection(1, 9); },
      [](CharacterStore& s) { s.lower_contact_connection(1); },
      [](CharacterStore& s) { s.remove_knowledge_skill(1); },
      [](CharacterStore& s) { s.set_knowledge_name(1, "x"); },
      [](CharacterStore& s) { s.set_knowledge_category(1, "Language"); },
      [](CharacterStore& s) { s.toggle_native_language(1); },
      [](CharacterStore& s) { s.raise_knowledge_rank(1); },
      [](CharacterStore& s) { s.lower_knowledge_rank(1); },
      [](CharacterStore& s) { s.remove_gear(std::numeric_limits<std::size_t>::max()); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    operations[i](store);
    EXPECT_EQ(record(), one_each) << "operation " << i;
  }
  EXPECT_EQ(notifications, before);
}

}  // namespace
}  // namespace mg::ui
