// The customization page, rendered alone with the character store, the catalogue and the
// findings it reads.

#include "src/screens/wizard/step4/step4_customization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "src/loader/game_data_provider.h"
#include "src/record/budget.h"
#include "src/record/character_store.h"
#include "src/rules/validation.h"
#include "src/screens/wizard/elements/findings.h"

namespace mg::ui {
namespace {

// The free attribute points and skill ranks of the shipped priority table.
SharedGameData priority_catalogue() {
  // Rows A to E, keyed by letter, each with its attribute points first and its skill ranks second.
  auto data = std::make_shared<GameData>();
  const std::pair<const char*, std::pair<int, int>> rows[] = {
      {"A", {24, 32}}, {"B", {16, 24}}, {"C", {12, 20}}, {"D", {8, 16}}, {"E", {2, 10}}};
  // Assigning through rows[letter] creates each row.
  for (const auto& [letter, points] : rows) {
    PriorityRowData& row = data->priorities.rows[letter];
    row.attribute_points = static_cast<std::uint8_t>(points.first);
    row.skill_points = static_cast<std::uint8_t>(points.second);
  }
  return data;
}

// A default record whose attribute and skill priorities are set to the given ranks.
CharacterState with_priorities(PriorityRank attributes, PriorityRank skills) {
  CharacterState character;
  character.priorities.attributes = attributes;
  character.priorities.skills = skills;
  return character;
}

// No SetUp: every show() replaces the shared store's record itself. TearDown unmounts and empties
// the store so no record leaks into the next test.
class CustomizationPage : public testing::Test {
 protected:
  void TearDown() override {
    renderer.unmount();
    character_store().replace_character(CharacterState{});
  }

  // Shows the page for `character` below the catalogue and findings providers.
  void show(const CharacterState& character, SharedGameData catalogue = priority_catalogue(),
            Findings findings = {}) {
    // The store is set before rendering, so the first render already reads this record.
    character_store().replace_character(character);
    // The game-data provider wraps the findings provider, which wraps the page.
    renderer.render(dom.body(), provide(game_data_context(), std::move(catalogue),
                                        {provide(findings_context(), std::move(findings),
                                                 {component(Step4Customization)})}));
  }
  // The page with neither provider above it.
  void show_alone(const CharacterState& character) {
    character_store().replace_character(character);
    // Without a catalogue no priority row is found, so no points are free and every attribute
    // point is priced.
    renderer.render(dom.body(), component(Step4Customization));
  }

  // The shared store that the page's controls edit.
  const CharacterState& record() const { return character_store().value(); }

  // The attribute, skill or conversion row whose name span reads `name`.
  NodeId row(std::string_view name) const {
    // Attribute, skill and conversion rows all label their name with "attr-name". The first label
    // whose text matches wins, and its parent is the row.
    for (NodeId label : dom.by_class("attr-name")) {
      if (dom.text_content(label) == name) return dom.parent(label);
    }
    ADD_FAILURE() << "no row " << name;
    return kNoNode;
  }
  NodeId part(std::string_view name, std::size_t index) const {
    // Children are name, value, minus, plus, then a cap span or a specialisation input. at()
    // throws when the index is beyond the row.
    return dom.children(row(name)).at(index);
  }
  std::string value_of(std::string_view name) const { return dom.text_content(part(name, 1)); }
  NodeId minus(std::string_view name) const { return part(name, 2); }
  NodeId plus(std::string_view name) const { return part(name, 3); }
  std::string cap_text(std::string_view name) const { return dom.text_content(part(name, 4)); }
  // Skill rows hold the specialisation input where attribute rows hold the cap span.
  NodeId spec_input(std::string_view name) const { return part(name, 4); }
  // Only the attribute's presence counts, whatever its value.
  bool is_disabled(NodeId button) const { return dom.attribute(button, "disabled").has_value(); }
  void click_times(NodeId button, int times) {
    for (int i = 0; i < times; ++i) dom.click(button);
  }

  // The bar's class and its spans' texts, joined by " | ".
  std::string bar() const {
    const auto bars = dom.by_class("karma-bar");
    // Returns a descriptive string instead of failing, so a wrong bar count shows in the comparing
    // EXPECT_EQ's output.
    if (bars.size() != 1) return "expected one bar, found " + std::to_string(bars.size());
    std::string out = dom.attribute(bars.front(), "class").value_or("?");
    for (NodeId span : dom.children(bars.front())) out += " | " + dom.text_content(span);
    return out;
  }
  std::vector<std::string> texts_of(std::string_view class_name) const {
    std::vector<std::string> texts;
    for (NodeId node : dom.by_class(class_name)) texts.push_back(dom.text_content(node));
    return texts;
  }

  MemoryDom dom;
  Renderer renderer{dom};
};

// The attribute rows in page order.
const std::vector<std::string> kAttributeNames = {"Body",      "Agility",   "Reaction",
                                                  "Strength",  "Willpower", "Logic",
                                                  "Intuition", "Charisma",  "Edge"};
// The skill rows in page order.
const std::vector<std::string> kSkillNames = {
    "Astral",         "Athletics", "Biotech",     "Close Combat", "Con",
    "Conjuring",      "Cracking",  "Electronics", "Enchanting",   "Engineering",
    "Exotic Weapons", "Firearms",  "Influence",   "Outdoors",     "Perception",
    "Piloting",       "Sorcery",   "Stealth",     "Tasking"};

TEST_F(CustomizationPage, LaysOutTitleBarHintAndTheThreeSectionsInOrder) {
  show(CharacterState{});
  const NodeId page = dom.children(dom.body()).at(0);
  std::vector<std::string> outline;
  // Consecutive rows of the same class collapse into one outline entry, so the outline shows the
  // page's sections without one entry per row. A row must follow some other element, since
  // outline.back() is read.
  for (NodeId child : dom.children(page)) {
    const std::string classes = dom.attribute(child, "class").value_or("");
    if (classes == "attr-row" || classes == "skill-row") {
      if (outline.back() != classes) outline.push_back(classes);
    } else {
      // The hint's words are checked on their own below.
      const std::string text = classes == "step-hint" ? "" : " " + dom.text_content(child);
      outline.push_back(dom.tag(child) + "." + classes + text);
    }
  }
  EXPECT_EQ(outline, (std::vector<std::string>{
                         "h2. CUSTOMIZATION (50 karma)",
                         "div.karma-bar Karma remaining:50 / 50Attribute pts: 0 (free: 0)Skill "
                         "pts: 0 (free: 0)",
                         "p.step-hint", "div.section-divider ATTRIBUTES", "attr-row",
                         "div.section-divider SKILLS", "skill-row",
                         "div.section-divider NUYEN CONVERSION", "attr-row"}));

  // Every row label in page order: attributes, then skills, then the conversion row.
  std::vector<std::string> expected_names = kAttributeNames;
  expected_names.insert(expected_names.end(), kSkillNames.begin(), kSkillNames.end());
  expected_names.push_back("Convert karma");
  EXPECT_EQ(texts_of("attr-name"), expected_names);
  EXPECT_EQ(dom.text_content(dom.by_class("step-hint").at(0)),
            "Priority allocation provides free points for attributes and skills. Extra points "
            "cost 5 \u00d7 new rank in karma.");
}

TEST_F(CustomizationPage, RowMarkup) {
  CharacterState character;
  character.skills.close_combat = {3, "Knives"};
  // Two points on the base rating of 1 display as 3.
  character.attributes.agility.points_spent = 2;
  // 4 converted karma shows as 4 × 2,000 = 8000 ¥.
  character.karma.karma_to_nuyen = 4;
  show(character);
  EXPECT_EQ(dom.html(row("Agility")),
            "<div class=\"attr-row\"><span class=\"attr-name\">Agility</span>"
            "<span class=\"attr-value\">3</span>"
            "<button class=\"attr-btn\" aria-label=\"Lower Agility\">-</button>"
            "<button class=\"attr-btn\" aria-label=\"Raise Agility\">+</button>"
            "<span class=\"attr-cap\">cap: 6</span></div>");
  EXPECT_EQ(dom.html(row("Close Combat")),
            "<div class=\"skill-row\"><span class=\"attr-name\">Close Combat</span>"
            "<span class=\"attr-value\">3</span>"
            "<button class=\"attr-btn\" aria-label=\"Lower Close Combat\">-</button>"
            "<button class=\"attr-btn\" aria-label=\"Raise Close Combat\">+</button>"
            "<input type=\"text\" placeholder=\"Specialization\" class=\"spec-input\"></div>");
  // The specialisation is the input's value, not an attribute in the markup.
  EXPECT_EQ(dom.read_value(spec_input("Close Combat")), "Knives");
  EXPECT_EQ(dom.read_value(spec_input("Astral")), "");
  EXPECT_EQ(dom.html(row("Convert karma")),
            "<div class=\"attr-row\"><span class=\"attr-name\">Convert karma</span>"
            "<span class=\"attr-value\">4</span>"
            "<button class=\"attr-btn\" aria-label=\"Lower converted karma\">-</button>"
            "<button class=\"attr-btn\" aria-label=\"Raise converted karma\">+</button>"
            "<span class=\"attr-cap\">8000 \u00a5 (2,000\u00a5/karma)</span></div>");
}

TEST_F(CustomizationPage, ANewCharacterHasNothingFreeAndTheWholeBudget) {
  show(CharacterState{});
  EXPECT_EQ(bar(),
            "karma-bar | Karma remaining: | 50 / 50 | Attribute pts: 0 (free: 0) | "
            "Skill pts: 0 (free: 0)");
  // A new record shows each attribute at 1 and each skill at 0, with minus disabled at that floor
  // and plus enabled.
  for (const std::string& name : kAttributeNames) {
    EXPECT_EQ(value_of(name), "1") << name;
    EXPECT_TRUE(is_disabled(minus(name))) << name;
    EXPECT_FALSE(is_disabled(plus(name))) << name;
  }
  for (const std::string& name : kSkillNames) {
    EXPECT_EQ(value_of(name), "0") << name;
    EXPECT_TRUE(is_disabled(minus(name))) << name;
    EXPECT_FALSE(is_disabled(plus(name))) << name;
  }
  EXPECT_TRUE(is_disabled(minus("Convert karma")));
  EXPECT_FALSE(is_disabled(plus("Convert karma")));
  EXPECT_TRUE(dom.by_class("advisory-banner").empty());
  EXPECT_TRUE(dom.by_class("advisory-warning").empty());
}

TEST_F(CustomizationPage, BudgetFigures) {
  struct Case {
    const char* name;
    CharacterState character;
    std::string bar;
    bool without_catalogue = false;
  };
  auto make = [](PriorityRank attributes, PriorityRank skills, auto change) {
    CharacterState character = with_priorities(attributes, skills);
    change(character);
    return character;
  };
  using R = PriorityRank;
  // Points go to the free allowance first; a point beyond it costs 5 × the rating it reaches.
  // Thirty points on attributes A: the last six raise reaction from 6 to 11, costing 5 ×
  // (6+7+8+9+10+11) = 255, so 50 − 255 = -205. Skills E with ranks 6 and 6: the last two ranks
  // cost 5 × (5+6) = 55, leaving -5. Without a catalogue, one body point costs 5 × 2 = 10.
  std::vector<Case> cases = {
      {"Attributes A with 3 points spent",
       make(R::A, R::Unassigned, [](CharacterState& c) { c.attributes.body.points_spent = 3; }),
       "karma-bar | Karma remaining: | 50 / 50 | Attribute pts: 24 (free: 21) | "
       "Skill pts: 0 (free: 0)"},
      {"Attributes A with 30 points spent: none free, six priced from rating 6 to 11",
       make(R::A, R::Unassigned,
            [](CharacterState& c) {
              c.attributes.body.points_spent = 10;
              c.attributes.agility.points_spent = 10;
              c.attributes.reaction.points_spent = 10;
            }),
       "karma-bar karma-over | Karma remaining: | -205 / 50 | Attribute pts: 24 (free: 0) | "
       "Skill pts: 0 (free: 0)"},
      {"Skills E with 8 of 10 ranks used",
       make(R::Unassigned, R::E,
            [](CharacterState& c) {
              c.skills.athletics.rank = 4;
              c.skills.firearms.rank = 4;
            }),
       "karma-bar | Karma remaining: | 50 / 50 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 10 (free: 2)"},
      {"Skills E with 12 ranks used: ranks 5 and 6 of the last skill priced",
       make(R::Unassigned, R::E,
            [](CharacterState& c) {
              c.skills.athletics.rank = 6;
              c.skills.firearms.rank = 6;
            }),
       "karma-bar karma-over | Karma remaining: | -5 / 50 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 10 (free: 0)"},
      {"both allowances at once",
       make(R::E, R::D,
            [](CharacterState& c) {
              c.attributes.logic.points_spent = 1;
              c.skills.con.rank = 3;
            }),
       "karma-bar | Karma remaining: | 50 / 50 | Attribute pts: 2 (free: 1) | "
       "Skill pts: 16 (free: 13)"},
      {"no catalogue: every point priced",
       make(R::A, R::A, [](CharacterState& c) { c.attributes.body.points_spent = 1; }),
       "karma-bar | Karma remaining: | 40 / 50 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 0 (free: 0)",
       true},
      {"a specialisation costs 5, even on a skill of rank 0",
       make(R::Unassigned, R::Unassigned,
            [](CharacterState& c) { c.skills.sorcery.specialization = "Fire"; }),
       "karma-bar | Karma remaining: | 45 / 50 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 0 (free: 0)"},
      {"a converted karma costs one",
       make(R::Unassigned, R::Unassigned, [](CharacterState& c) { c.karma.karma_to_nuyen = 3; }),
       "karma-bar | Karma remaining: | 47 / 50 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 0 (free: 0)"},
      {"exactly at budget is not over",
       make(R::Unassigned, R::Unassigned, [](CharacterState& c) { c.karma.karma_to_nuyen = 50; }),
       "karma-bar | Karma remaining: | 0 / 50 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 0 (free: 0)"},
      {"the figure follows the karma total, the title does not",
       make(R::Unassigned, R::Unassigned, [](CharacterState& c) { c.karma.total = 60; }),
       "karma-bar | Karma remaining: | 60 / 60 | Attribute pts: 0 (free: 0) | "
       "Skill pts: 0 (free: 0)"},
  };
  // Every case re-renders the same mounted tree with a new record.
  for (const Case& c : cases) {
    if (c.without_catalogue) {
      show_alone(c.character);
    } else {
      show(c.character);
    }
    EXPECT_EQ(bar(), c.bar) << c.name;
    // The title keeps 50 even when the karma total is 60.
    EXPECT_EQ(dom.text_content(dom.by_tag("h2").at(0)), "CUSTOMIZATION (50 karma)") << c.name;
    const bool over = c.bar.find("karma-over") != std::string::npos;
    // No findings are given here, yet the warning under the hint appears exactly when the bar is
    // over budget.
    EXPECT_EQ(dom.by_class("advisory-warning").size(), over ? 1u : 0u) << c.name;
  }
}

TEST_F(CustomizationPage, APriorityLetterWithoutARowGrantsNothing) {
  auto catalogue = std::make_shared<GameData>(*priority_catalogue());
  // With the C row gone, rank C grants nothing, so one body point is priced 5 × 2 = 10, leaving
  // 40.
  catalogue->priorities.rows.erase("C");
  CharacterState character = with_priorities(PriorityRank::C, PriorityRank::C);
  character.attributes.body.points_spent = 1;
  show(character, catalogue);
  EXPECT_EQ(bar(),
            "karma-bar | Karma remaining: | 40 / 50 | Attribute pts: 0 (free: 0) | "
            "Skill pts: 0 (free: 0)");
}

TEST_F(CustomizationPage, AnOverspendStandsInTheBannerAndBelowTheHint) {
  CharacterState character;
  character.karma.karma_to_nuyen = 57;
  const SharedGameData catalogue = priority_catalogue();
  // 57 converted karma leaves 50 − 57 = -7. The findings come from the rule set's validation of
  // this record.
  show(character, catalogue, validate(character, *catalogue));

  EXPECT_EQ(bar(),
            "karma-bar karma-over | Karma remaining: | -7 / 50 | Attribute pts: 0 (free: 0) | "
            "Skill pts: 0 (free: 0)");
  const auto page = dom.children(dom.children(dom.body()).at(0));
  // Page children: title, banner, bar, hint, warning.
  ASSERT_GE(page.size(), 5u);
  EXPECT_EQ(dom.html(page[1]),
            "<div class=\"advisory-banner\" role=\"status\" tabindex=\"0\">"
            "<div class=\"advisory-item\">Over karma budget by 7 points.</div></div>");
  EXPECT_EQ(dom.attribute(page[3], "class"), "step-hint");
  EXPECT_EQ(dom.html(page[4]),
            "<div class=\"advisory-warning\">Over karma budget by 7 points.</div>");

  // Back within budget, both disappear.
  click_times(minus("Convert karma"), 7);
  // The provided findings are a fixed value, so the page is shown again with a fresh validation to
  // refresh the banner after seven clicks bring 57 down to 50.
  show(record(), catalogue, validate(record(), *catalogue));
  EXPECT_EQ(record().karma.karma_to_nuyen, 50);
  EXPECT_TRUE(dom.by_class("advisory-banner").empty());
  EXPECT_TRUE(dom.by_class("advisory-warning").empty());
  EXPECT_EQ(dom.attribute(dom.by_class("karma-bar").at(0), "class"), "karma-bar");
}

TEST_F(CustomizationPage, TheBannerShowsOnlyThisStepsAdvisories) {
  // Only advisories of step 4 reach the banner; a blocking finding of step 4 and the other steps'
  // advisories are dropped.
  const Findings findings = {
      {Severity::Advisory, WizardStep::Step3Qualities, "qualities"},
      {Severity::Block, WizardStep::Step4Customization, "Too many attribute points spent (3/0)."},
      {Severity::Advisory, WizardStep::Step4Customization, "mine"},
      {Severity::Advisory, WizardStep::Step5Gear, "gear"},
  };
  show(CharacterState{}, priority_catalogue(), findings);
  EXPECT_EQ(texts_of("advisory-item"), std::vector<std::string>{"mine"});
}

TEST_F(CustomizationPage, PlusStopsAtTheMetatypesCap) {
  struct Case {
    MetatypeId metatype;
    const char* attribute;
    int cap;
  };
  const Case cases[] = {
      {MetatypeId::Human, "Body", 6},      {MetatypeId::Human, "Edge", 7},
      {MetatypeId::Elf, "Agility", 7},     {MetatypeId::Elf, "Charisma", 8},
      {MetatypeId::Dwarf, "Reaction", 5},  {MetatypeId::Dwarf, "Strength", 8},
      {MetatypeId::Dwarf, "Willpower", 7}, {MetatypeId::Ork, "Body", 8},
      {MetatypeId::Ork, "Charisma", 5},    {MetatypeId::Troll, "Body", 9},
      {MetatypeId::Troll, "Strength", 9},  {MetatypeId::Troll, "Agility", 5},
      {MetatypeId::Troll, "Charisma", 5},  {MetatypeId::Troll, "Logic", 6},
  };
  for (const Case& c : cases) {
    CharacterState character;
    character.meta.metatype = c.metatype;
    show(character);
    const std::string label = std::string(enum_name(c.metatype)) + " " + c.attribute;
    EXPECT_EQ(cap_text(c.attribute), "cap: " + std::to_string(c.cap)) << label;
    // Twelve clicks exceed every cap here; the extra clicks change nothing once plus is disabled.
    click_times(plus(c.attribute), 12);
    EXPECT_EQ(value_of(c.attribute), std::to_string(c.cap)) << label;
    EXPECT_TRUE(is_disabled(plus(c.attribute))) << label;
    EXPECT_FALSE(is_disabled(minus(c.attribute))) << label;
    // Only one attribute is raised from its base of 1, so the points spent equal the cap minus 1.
    EXPECT_EQ(total_attributes_spent(record().attributes), c.cap - 1) << label;
  }
}

TEST_F(CustomizationPage, ARatingAboveTheCapIsShownAndCanOnlyBeLowered) {
  CharacterState character = with_priorities(PriorityRank::A, PriorityRank::Unassigned);
  character.meta.metatype = MetatypeId::Troll;
  character.attributes.body.points_spent = 8;
  show(character);
  // The Troll's rating of 9 stays while the cap becomes the Human 6.
  character_store().set_metatype(MetatypeId::Human);

  EXPECT_EQ(value_of("Body"), "9");
  EXPECT_EQ(cap_text("Body"), "cap: 6");
  EXPECT_TRUE(is_disabled(plus("Body")));
  // A disabled plus changes nothing: the points stay at 8.
  dom.click(plus("Body"));
  EXPECT_EQ(record().attributes.body.points_spent, 8);
  dom.click(minus("Body"));
  EXPECT_EQ(value_of("Body"), "8");
  EXPECT_EQ(record().attributes.body.points_spent, 7);
  // Attributes A gives 24 free points, so 7 points cost no karma and no warning shows.
  EXPECT_TRUE(dom.by_class("advisory-warning").empty());
}

TEST_F(CustomizationPage, MinusLowersAnAttributeDownToRatingOne) {
  CharacterState character;
  character.attributes.logic.points_spent = 2;
  show(character);
  // The third click is past rating 1 and has no effect.
  click_times(minus("Logic"), 3);
  EXPECT_EQ(value_of("Logic"), "1");
  EXPECT_TRUE(is_disabled(minus("Logic")));
  EXPECT_EQ(record().attributes.logic.points_spent, 0);
  EXPECT_EQ(record().attributes.logic.base, 1);
}

TEST_F(CustomizationPage, SkillRanksStayBetweenZeroAndTwelve) {
  show(CharacterState{});
  click_times(plus("Firearms"), 15);
  EXPECT_EQ(value_of("Firearms"), "12");
  EXPECT_EQ(record().skills.firearms.rank, 12);
  EXPECT_TRUE(is_disabled(plus("Firearms")));
  EXPECT_FALSE(is_disabled(minus("Firearms")));

  // Thirteen clicks from 12 reach 0 and then stop.
  click_times(minus("Firearms"), 13);
  EXPECT_EQ(value_of("Firearms"), "0");
  EXPECT_TRUE(is_disabled(minus("Firearms")));
  EXPECT_FALSE(is_disabled(plus("Firearms")));
  // Raising and lowering back to 0 leaves the record equal to a new one.
  EXPECT_EQ(record(), CharacterState{});
}

TEST_F(CustomizationPage, TheSpecialisationFieldStoresTheWholeTextOrNone) {
  struct Case {
    const char* typed;
    std::optional<std::string> stored;
  };
  // Text is stored untrimmed; empty or whitespace-only text clears the specialisation.
  const Case cases[] = {
      {"Pistols", "Pistols"},
      {" Pistols ", " Pistols "},
      {"   ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    CharacterState character;
    character.skills.firearms.specialization = "Rifles";
    show(character);
    dom.type(spec_input("Firearms"), c.typed);
    EXPECT_EQ(record().skills.firearms.specialization, c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(record().skills.firearms.rank, 0) << '"' << c.typed << '"';
    EXPECT_EQ(dom.read_value(spec_input("Firearms")), c.typed)
        << '"' << c.typed << '"' << ": the field keeps what was typed";
  }
}

// Each converted karma adds 2,000 nuyen to the total: 450000 + 3 × 2000 = 456000, leaving 47
// karma; one conversion back gives 454000.
TEST_F(CustomizationPage, ThreeConversionsBringSixThousandNuyenForThreeKarma) {
  CharacterState character;
  character.nuyen.total = 450000;
  show(character);
  click_times(plus("Convert karma"), 3);
  EXPECT_EQ(value_of("Convert karma"), "3");
  EXPECT_EQ(cap_text("Convert karma"), "6000 \u00a5 (2,000\u00a5/karma)");
  EXPECT_EQ(dom.text_content(dom.by_class("karma-remaining").at(0)), "47 / 50");
  EXPECT_EQ(record().nuyen.total, 456000);
  EXPECT_FALSE(is_disabled(minus("Convert karma")));

  dom.click(minus("Convert karma"));
  EXPECT_EQ(value_of("Convert karma"), "2");
  EXPECT_EQ(cap_text("Convert karma"), "4000 \u00a5 (2,000\u00a5/karma)");
  EXPECT_EQ(record().nuyen.total, 454000);
}

TEST_F(CustomizationPage, RecordsBeyondWhatTheControlsReachStillShow) {
  CharacterState character;
  // 255 points on the base of 1 display as 256.
  character.attributes.body.points_spent = 255;
  for (ActiveSkill skill : all_values<ActiveSkill>()) character.skills[skill].rank = 200;
  character.karma.karma_to_nuyen = std::numeric_limits<std::int32_t>::max();
  character.nuyen.total = std::numeric_limits<std::int32_t>::max();
  show(character);

  EXPECT_EQ(value_of("Body"), "256");
  EXPECT_TRUE(is_disabled(plus("Body")));
  EXPECT_EQ(value_of("Tasking"), "200");
  EXPECT_EQ(value_of("Convert karma"), "2147483647");
  // 2147483647 × 2000 = 4294967294000, which the text shows in full, beyond the 32-bit range.
  EXPECT_EQ(cap_text("Convert karma"), "4294967294000 \u00a5 (2,000\u00a5/karma)");
  EXPECT_EQ(dom.attribute(dom.by_class("karma-bar").at(0), "class"), "karma-bar karma-over");
  const std::string figure = dom.text_content(dom.by_class("karma-remaining").at(0));
  EXPECT_EQ(figure.front(), '-') << figure;
  EXPECT_TRUE(figure.ends_with(" / 50")) << figure;

  // Minus still works from a rating above the cap.
  dom.click(minus("Body"));
  EXPECT_EQ(value_of("Body"), "255");
}

// The page as a pure view of the record, the catalogue and the findings it is given: the page's
// store is not read, and its controls apply their operations to the store it is given.
TEST_F(CustomizationPage, IsAViewOfWhatItIsGivenAndEditsTheGivenStore) {
  const SharedGameData catalogue = priority_catalogue();
  struct Case {
    const char* what;
    CharacterState character;
    const GameData* catalogue;
    Findings findings;
    const char* points;  // the bar's attribute points
    std::vector<std::string> banner;
  };
  const Case cases[] = {
      {"attributes at A",
       with_priorities(PriorityRank::A, PriorityRank::E),
       catalogue.get(),
       {},
       "Attribute pts: 24 (free: 24)",
       {}},
      {"no catalogue",
       with_priorities(PriorityRank::A, PriorityRank::E),
       nullptr,
       {},
       "Attribute pts: 0 (free: 0)",
       {}},
      {"an advisory of the page",
       with_priorities(PriorityRank::B, PriorityRank::E),
       catalogue.get(),
       {{Severity::Advisory, WizardStep::Step4Customization, "given finding"}},
       "Attribute pts: 16 (free: 16)",
       {"given finding"}},
  };
  for (const Case& c : cases) {
    CharacterStore store;
    // The local store starts from the case's record, so one click on plus gives 1 point spent.
    store.replace_character(c.character);
    renderer.render(dom.body(), customization_page(c.character, c.catalogue, c.findings, store));
    EXPECT_NE(bar().find(c.points), std::string::npos) << c.what << ": " << bar();
    EXPECT_EQ(texts_of("advisory-item"), c.banner) << c.what;
    dom.click(plus("Body"));
    EXPECT_EQ(store.value().attributes.body.points_spent, 1) << c.what;
    // The shared store is never edited.
    EXPECT_EQ(record(), CharacterState{}) << c.what;
    // Unmounts inside the loop, while this iteration's store still exists.
    renderer.unmount();
  }
}

}  // namespace
}  // namespace mg::ui
