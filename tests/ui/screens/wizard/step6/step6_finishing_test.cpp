// The finishing page: its markup, its two budgets and the controls that change the record.

#include <gtest/gtest.h>

#include "tests/ui/screens/wizard/step6/finishing_fixture.h"

namespace mg::ui {
namespace {

// Builds a record that sets only base Charisma and base Logic, the two attributes that size the
// contact and knowledge budgets in the tests below.
CharacterState with_attributes(std::uint8_t charisma, std::uint8_t logic) {
  CharacterState character;
  character.attributes.charisma.base = charisma;
  character.attributes.logic.base = logic;
  return character;
}

// A contact with only loyalty and connection set. The page counts their sum against the contact
// budget.
Contact contact(std::uint8_t loyalty, std::uint8_t connection) {
  Contact c;
  c.loyalty = loyalty;
  c.connection = connection;
  return c;
}

// Builds a knowledge skill; its category keeps the default, which the page shows as Knowledge.
KnowledgeSkill knowledge(std::string name, std::uint8_t rank, bool native = false) {
  KnowledgeSkill skill;
  skill.name = std::move(name);
  skill.rank = rank;
  skill.is_native_language = native;
  return skill;
}

// In an empty record every attribute counts as 1. So each two-attribute stat reads 2, and Defense
// Rating is body 1 with no armor. Both budgets start from a Charisma or Logic of 1, giving 6
// contact points and 1 free skill, no warnings appear, and unset texts show the dash.
TEST_F(FinishingPage, ANewCharacterShowsTheWholePage) {
  show(CharacterState{});
  const std::string stat_open = "<div class=\"derived-stat\"><span class=\"derived-stat-label\">";
  const std::string stat_mid = "</span><span class=\"derived-stat-value\">";
  const std::string stat_close = "</span></div>";
  auto stat = [&](const std::string& label, const std::string& value) {
    return stat_open + label + stat_mid + value + stat_close;
  };
  auto line = [](const std::string& pairs) {
    return "<div class=\"summary-line\">" + pairs + "</div>";
  };
  auto pair = [](const std::string& key, const std::string& value) {
    return "<span class=\"summary-key\">" + key + "</span><span class=\"summary-val\">" + value +
           "</span>";
  };
  const std::string expected =
      "<div class=\"step-content\"><h2>FINISHING STEPS</h2>"
      "<div class=\"section-divider\"><span>DERIVED STATS</span></div>"
      "<div class=\"derived-stats\">" +
      stat("Initiative (Rea+Int)", "2 + 1D6") + stat("Composure (Wil+Cha)", "2") +
      stat("Judge Intentions (Wil+Int)", "2") + stat("Memory (Log+Int)", "2") +
      stat("Lift/Carry (Bod+Wil)", "2") + stat("Defense Rating (Bod+Armor)", "1") +
      "</div>"
      "<div class=\"section-divider\"><span>CONTACTS</span></div>"
      "<div class=\"karma-bar\"><span>Contact points: 6 (Cha 1 × 6)</span>"
      "<span class=\"karma-remaining\">Used: 0</span></div>"
      "<button class=\"btn-secondary\" style=\"margin-top:0.5rem\">+ Add Contact</button>"
      "<div class=\"section-divider\"><span>KNOWLEDGE &amp; LANGUAGE SKILLS</span></div>"
      "<div class=\"karma-bar\"><span>Free knowledge skills: 1 (Logic 1)</span>"
      "<span class=\"karma-remaining\">Used: 0</span></div>"
      "<button class=\"btn-secondary\" style=\"margin-top:0.5rem\">+ Add Skill</button>"
      "<div class=\"section-divider\"><span>CHARACTER SUMMARY</span></div>"
      "<div class=\"character-summary\">" +
      line(pair("Name:", "—")) + line(pair("Metatype:", "Human") + pair("Archetype:", "—")) +
      line(pair("Priorities:", "A: \"—\", B: \"—\", C: \"—\", D: \"—\", E: \"—\"")) +
      line(pair("Karma spent:", "0/50") + pair("Nuyen:", "0¥/0¥")) + line(pair("Qualities:", "—")) +
      "</div>"
      "<div class=\"export-actions\"><button class=\"complete-btn\">Complete</button>"
      "<button class=\"btn-secondary\">Export PDF</button>"
      "<button class=\"btn-secondary\">Export Foundry JSON</button></div>"
      "</div>";
  EXPECT_EQ(page_html(), expected);
}

TEST_F(FinishingPage, TheBannerShowsOnlyThisStepsAdvisoriesRightAfterTheTitle) {
  // Of the three findings, only the advisory for this step is shown. The Step 5 advisory and this
  // step's blocking finding are both left out of the banner.
  show(CharacterState{}, {{Severity::Advisory, WizardStep::Step5Gear, "gear"},
                          {Severity::Advisory, WizardStep::Step6Finishing, "late"},
                          {Severity::Block, WizardStep::Step6Finishing, "blocking"}});
  // Child 0 is the title, so the banner must be the second child of the step content.
  const auto shown = dom.children(dom.by_class("step-content").at(0));
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(dom.html(shown[1]),
            "<div class=\"advisory-banner\" role=\"status\" tabindex=\"0\">"
            "<div class=\"advisory-item\">late</div></div>");
}

TEST_F(FinishingPage, DerivedStatisticsFollowTheRecord) {
  CharacterState character;
  Attributes& a = character.attributes;
  // Each attribute is a pair whose two parts add up: body {3, 1} counts as 4, and reaction {2, 2}
  // counts as 4.
  a.body = {3, 1};
  a.reaction = {2, 2};
  a.willpower = {3, 0};
  a.logic = {5, 0};
  a.intuition = {3, 0};
  a.charisma = {2, 0};
  a.magic = AttributeValue{6, 0};  // never read
  character.gear = {GearItem{"armor_jacket", "Armor Jacket", 3, 1000, ""},
                    GearItem{"helmet_riot", "Riot Helmet", 1, 500, ""}};
  show(character);
  // Traced: initiative is 4 + 3 = 7, composure 3 + 2 = 5, judge intentions 3 + 3 = 6, memory 5 + 3
  // = 8 and lift/carry 4 + 3 = 7. The remaining 12 of the defense 16 comes from the two armor
  // items beyond body 4.
  EXPECT_EQ(texts("derived-stat-value"),
            (std::vector<std::string>{"7 + 1D6", "5", "6", "8", "7", "16"}));

  // Replacing the record through the store re-renders the page. Reaction 255 plus intuition 200
  // would be 455, but initiative is expected to stop at 255.
  a.reaction = {200, 55};
  a.intuition = {200, 0};
  character_store().replace_character(character);
  EXPECT_EQ(texts("derived-stat-value").front(), "255 + 1D6");
}

TEST_F(FinishingPage, TheContactBudgetWarnsOnlyWhenOverspent) {
  struct Case {
    const char* name;
    std::vector<Contact> contacts;
    const char* used;
    bool warning;
  };
  // Charisma 3 gives 3 × 6 = 18 points, and each contact uses its loyalty plus its connection. So
  // 2+3+3+3 = 11, then exactly 18 with no warning, then 19, which adds a third span.
  const Case cases[] = {
      {"two contacts under budget", {contact(2, 3), contact(3, 3)}, "Used: 11", false},
      {"exactly the budget", {contact(3, 3), contact(3, 3), contact(3, 3)}, "Used: 18", false},
      {"one point over", {contact(3, 3), contact(3, 3), contact(3, 4)}, "Used: 19", true},
  };
  for (const Case& c : cases) {
    CharacterState character = with_attributes(3, 1);
    character.contacts = c.contacts;
    show(character);
    // The bar keeps its plain class whether or not it warns; the warning is an extra child span,
    // not a change of class.
    const NodeId bar = dom.by_class("karma-bar").at(0);
    EXPECT_EQ(dom.attribute(bar, "class"), "karma-bar") << c.name;
    const auto spans = dom.children(bar);
    ASSERT_EQ(spans.size(), c.warning ? 3u : 2u) << c.name;
    EXPECT_EQ(dom.text_content(spans[0]), "Contact points: 18 (Cha 3 × 6)") << c.name;
    EXPECT_EQ(dom.text_content(spans[1]), c.used) << c.name;
    if (c.warning) {
      EXPECT_EQ(dom.html(spans[2]), "<span class=\"advisory-warning\">Over contact budget.</span>")
          << c.name;
    }
  }
}

TEST_F(FinishingPage, AContactRowShowsItsFieldsAndSpinnersBetweenOneAndCharisma) {
  CharacterState character = with_attributes(3, 1);
  // Charisma 3 caps both spinners. The first contact sits at the floor of 1 on both, and the
  // second sits at the cap on loyalty.
  character.contacts = {Contact{"Nadia", "Fixer", 1, 1, "no control"}, contact(3, 2)};
  show(character);
  EXPECT_EQ(
      dom.html(row(0)),
      "<div class=\"contact-row\">"
      "<input type=\"text\" placeholder=\"Name\" class=\"contact-input\">"
      "<input type=\"text\" placeholder=\"Archetype\" class=\"contact-input\">"
      "<div class=\"spinner-group\"><span class=\"spinner-label\">Loy</span>"
      "<button class=\"attr-btn\" aria-label=\"Lower loyalty of Nadia\" disabled=\"\">-</button>"
      "<span class=\"attr-value\">1</span>"
      "<button class=\"attr-btn\" aria-label=\"Raise loyalty of Nadia\">+</button></div>"
      "<div class=\"spinner-group\"><span class=\"spinner-label\">Con</span>"
      "<button class=\"attr-btn\" aria-label=\"Lower connection of Nadia\" disabled=\"\">-</button>"
      "<span class=\"attr-value\">1</span>"
      "<button class=\"attr-btn\" aria-label=\"Raise connection of Nadia\">+</button></div>"
      "<button class=\"attr-btn btn-remove\">Remove</button></div>");
  // The typed fields are written as values, not attributes, so the markup above shows empty inputs
  // and the texts are read back here.
  const auto inputs = dom.by_tag("input");
  EXPECT_EQ(dom.read_value(inputs.at(0)), "Nadia");
  EXPECT_EQ(dom.read_value(inputs.at(1)), "Fixer");

  // A row's children are the name input, the archetype input, the loyalty group, the connection
  // group and Remove. A group's children are the label, minus, the value and plus.
  const auto loyalty = dom.children(dom.children(row(1))[2]);
  EXPECT_FALSE(dom.attribute(loyalty[1], "disabled")) << "- above 1";
  EXPECT_TRUE(dom.attribute(loyalty[3], "disabled")) << "+ at Charisma";
  // Clicking the disabled plus leaves loyalty at 3.
  dom.click(loyalty[3]);
  EXPECT_EQ(record().contacts[1].loyalty, 3);
}

// A screen reader names each spinner button and category list by its row: the name typed, or
// the row's place while the name is blank.
TEST_F(FinishingPage, SpinnersAndCategoryListsAreNamedByTheirRow) {
  CharacterState character = with_attributes(3, 1);
  character.contacts = {Contact{"Nadia", "Fixer", 1, 1, ""}, contact(2, 2)};
  // A name made only of a space counts as blank, so the second skill is named by its place,
  // counting from 1.
  character.knowledge_skills = {knowledge("Seattle Gangs", 2), knowledge(" ", 2)};
  show(character);
  std::vector<std::string> names;
  for (NodeId node : dom.by_class("attr-btn")) {
    if (auto name = dom.attribute(node, "aria-label")) names.push_back(*name);
  }
  for (NodeId node : dom.by_tag("select"))
    names.push_back(dom.attribute(node, "aria-label").value_or(""));
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Lower loyalty of Nadia", "Raise loyalty of Nadia",
                       "Lower connection of Nadia", "Raise connection of Nadia",
                       "Lower loyalty of contact 2", "Raise loyalty of contact 2",
                       "Lower connection of contact 2", "Raise connection of contact 2",
                       "Lower rank of Seattle Gangs", "Raise rank of Seattle Gangs",
                       "Lower rank of knowledge skill 2", "Raise rank of knowledge skill 2",
                       "Category of Seattle Gangs", "Category of knowledge skill 2"}));
}

TEST_F(FinishingPage, ContactControlsApplyTheStoreOperationsToTheirRow) {
  show(with_attributes(3, 1));
  dom.click(button("+ Add Contact"));
  dom.click(button("+ Add Contact"));
  ASSERT_EQ(record().contacts.size(), 2u);
  // A new contact starts blank, with loyalty and connection at the floor of 1.
  EXPECT_EQ(record().contacts[0], (Contact{"", "", 1, 1, ""}));

  // Each contact row has two inputs, so inputs 2 and 3 belong to the second row.
  const auto inputs = dom.by_tag("input");
  dom.type(inputs.at(2), " Jax ");
  dom.type(inputs.at(3), "Street Doc");
  dom.click(dom.children(dom.children(row(1))[2])[3]);  // Loy +
  dom.click(dom.children(dom.children(row(1))[3])[3]);  // Con +
  dom.click(dom.children(dom.children(row(1))[3])[3]);  // Con +
  dom.click(dom.children(dom.children(row(1))[3])[1]);  // Con -
  // Loyalty goes 1→2, and connection goes 1→2→3→2. The typed name is stored with its spaces.
  EXPECT_EQ(record().contacts[1], (Contact{" Jax ", "Street Doc", 2, 2, ""}));
  EXPECT_EQ(record().contacts[0], (Contact{"", "", 1, 1, ""})) << "the other row is untouched";
  // Used counts both rows: 1+1 plus 2+2 gives 6.
  EXPECT_EQ(texts("karma-remaining").at(0), "Used: 6");

  dom.click(button("Remove", row(0)));
  ASSERT_EQ(record().contacts.size(), 1u);
  EXPECT_EQ(record().contacts[0].name, " Jax ");
  // Once the first row is removed, the surviving contact's values fill the first input.
  EXPECT_EQ(dom.read_value(dom.by_tag("input").at(0)), " Jax ") << "the row moved up";
}

// A contact(5, 1) under Charisma 3 keeps and shows its loyalty of 5 with plus disabled, and used
// reads 5 + 1 = 6. Minus lowers loyalty by one to 4 rather than snapping it to the cap.
TEST_F(FinishingPage, AContactAboveCharismaIsShownAndCountedAsItIs) {
  CharacterState character = with_attributes(3, 1);
  character.contacts = {contact(5, 1)};
  show(character);
  const auto loyalty = dom.children(dom.children(row(0))[2]);
  EXPECT_EQ(dom.text_content(loyalty[2]), "5");
  EXPECT_TRUE(dom.attribute(loyalty[3], "disabled"));
  EXPECT_EQ(texts("karma-remaining").at(0), "Used: 6");
  dom.click(loyalty[1]);
  EXPECT_EQ(record().contacts[0].loyalty, 4);
}

TEST_F(FinishingPage, NativeLanguagesAreFreeAndTheToggleFollowsTheRecord) {
  // Logic 3 gives 3 free skills. The native Sperethiel at rank 6 costs nothing, while Gangs 2 +
  // Or'zet 2 = 4 is over 3 and warns.
  CharacterState character = with_attributes(1, 3);
  character.knowledge_skills = {knowledge("Sperethiel", 6, true), knowledge("Gangs", 2),
                                knowledge("Or'zet", 2)};
  show(character);
  NodeId bar = dom.by_class("karma-bar").at(1);
  EXPECT_EQ(dom.html(bar),
            "<div class=\"karma-bar\"><span>Free knowledge skills: 3 (Logic 3)</span>"
            "<span class=\"karma-remaining\">Used: 4</span>"
            "<span class=\"advisory-warning\">Over knowledge budget.</span></div>");
  EXPECT_EQ(dom.html(button("Native", row(0))), "<button class=\"attr-btn\">Native</button>");

  // Marking Or'zet native drops it from the count, so used becomes 2 and the warning goes.
  dom.click(button("Native?", row(2)));
  EXPECT_TRUE(record().knowledge_skills[2].is_native_language);
  bar = dom.by_class("karma-bar").at(1);
  EXPECT_EQ(dom.html(bar),
            "<div class=\"karma-bar\"><span>Free knowledge skills: 3 (Logic 3)</span>"
            "<span class=\"karma-remaining\">Used: 2</span></div>");
  // The toggle follows the record: a native row shows Native with the plain class, and other rows
  // show Native? with the secondary class.
  EXPECT_EQ(dom.attribute(button("Native", row(2)), "class"), "attr-btn");
  EXPECT_EQ(dom.attribute(button("Native?", row(1)), "class"), "attr-btn btn-secondary");
}

TEST_F(FinishingPage, AKnowledgeRowShowsItsNameCategoryRankAndToggle) {
  CharacterState character;
  character.knowledge_skills = {knowledge("Seattle Gangs", 1)};
  show(character);
  // Rank 1 is the floor, so its minus is disabled.
  EXPECT_EQ(dom.html(row(0)),
            "<div class=\"contact-row\">"
            "<input type=\"text\" placeholder=\"Skill name\" class=\"contact-input\">"
            "<select class=\"gear-select\" aria-label=\"Category of Seattle Gangs\">"
            "<option value=\"Knowledge\" selected=\"selected\">Knowledge</option>"
            "<option value=\"Language\">Language</option></select>"
            "<div class=\"spinner-group\"><span class=\"spinner-label\">Rank</span>"
            "<button class=\"attr-btn\" aria-label=\"Lower rank of Seattle Gangs\" "
            "disabled=\"\">-</button>"
            "<span class=\"attr-value\">1</span>"
            "<button class=\"attr-btn\" aria-label=\"Raise rank of Seattle Gangs\">+</button></div>"
            "<button class=\"attr-btn btn-secondary\">Native?</button>"
            "<button class=\"attr-btn btn-remove\">Remove</button></div>");
  EXPECT_EQ(dom.read_value(dom.by_tag("input").at(0)), "Seattle Gangs");
  EXPECT_EQ(dom.read_value(dom.by_tag("select").at(0)), "Knowledge");
}

TEST_F(FinishingPage, ChoosingLanguageStoresItAndTheListFollowsTheRecord) {
  CharacterState character;
  character.knowledge_skills = {knowledge("Gangs", 1), knowledge("Cityspeak", 1)};
  show(character);
  // Choosing in the second list changes only that skill, and the option marked selected moves with
  // it.
  dom.choose(dom.by_tag("select").at(1), "Language");
  EXPECT_EQ(record().knowledge_skills[1].category, KnowledgeCategory::Language);
  EXPECT_EQ(record().knowledge_skills[0].category, KnowledgeCategory::Knowledge);
  const NodeId list = dom.by_tag("select").at(1);
  EXPECT_EQ(dom.read_value(list), "Language");
  const auto options = dom.children(list);
  EXPECT_FALSE(dom.attribute(options[0], "selected"));
  EXPECT_TRUE(dom.attribute(options[1], "selected"));

  // A record changed elsewhere is followed too.
  CharacterState back = record();
  back.knowledge_skills[1].category = KnowledgeCategory::Knowledge;
  character_store().replace_character(back);
  EXPECT_EQ(dom.read_value(dom.by_tag("select").at(1)), "Knowledge");
}

TEST_F(FinishingPage, KnowledgeControlsApplyTheStoreOperationsToTheirRow) {
  show(CharacterState{});
  dom.click(button("+ Add Skill"));
  dom.click(button("+ Add Skill"));
  ASSERT_EQ(record().knowledge_skills.size(), 2u);
  EXPECT_EQ(record().knowledge_skills[0],
            (KnowledgeSkill{"", KnowledgeCategory::Knowledge, 1, false}));

  // Each knowledge row has one input, so input 1 is the second row's name.
  dom.type(dom.by_tag("input").at(1), "Corporate Politics");
  const auto rank = [&] { return dom.children(dom.children(row(1))[2]); };
  dom.click(rank()[3]);
  dom.click(rank()[3]);
  // Rank goes 1→2→3→2. Used is the sum of ranks, 1 + 2 = 3, shown in the second karma bar.
  dom.click(rank()[1]);
  EXPECT_EQ(record().knowledge_skills[1].name, "Corporate Politics");
  EXPECT_EQ(record().knowledge_skills[1].rank, 2);
  EXPECT_EQ(dom.text_content(rank()[2]), "2");
  EXPECT_EQ(texts("karma-remaining").at(1), "Used: 3");

  dom.click(button("Remove", row(0)));
  ASSERT_EQ(record().knowledge_skills.size(), 1u);
  EXPECT_EQ(record().knowledge_skills[0].name, "Corporate Politics");
}

// At rank 255 the plus stays enabled, but a click leaves the rank at 255 rather than wrapping to
// 0.
TEST_F(FinishingPage, TheRankButtonStaysEnabledAtTheTopAndChangesNothingThere) {
  CharacterState character;
  character.knowledge_skills = {knowledge("Everything", 255)};
  show(character);
  const NodeId raise = dom.children(dom.children(row(0))[2])[3];
  EXPECT_FALSE(dom.attribute(raise, "disabled"));
  dom.click(raise);
  EXPECT_EQ(record().knowledge_skills[0].rank, 255);
  EXPECT_EQ(texts("karma-remaining").at(1), "Used: 255");
}

TEST_F(FinishingPage, TheSummaryDescribesTheCharacter) {
  struct Case {
    const char* name;
    CharacterState character;
    std::vector<std::string> values;
  };
  CharacterState full;
  full.meta.name = "  Kira  ";
  full.meta.metatype = MetatypeId::Ork;
  full.meta.archetype = "Street Samurai";
  // The expected text shows the priorities in this order: metatype, attributes, skills, magic,
  // resources.
  full.priorities = {PriorityRank::A, PriorityRank::B, PriorityRank::C,
                     PriorityRank::D, PriorityRank::E, MagicResonanceType::Mundane};
  // The stored 12 is not what the customization step counts: 3 converted karma, nothing else.
  full.karma = {50, 12, 3};
  // Nuyen is shown as the second figure over the first: 12500¥/450000¥.
  full.nuyen = {450000, 12500};
  // An id with no catalogue entry is left out, and a quality's extra text is not shown, so the
  // value reads Lucky, Allergy.
  full.qualities = {{"lucky", ""}, {"gone_from_catalogue", ""}, {"allergy", "pollen"}};
  // Signed figures pass through as they are: karma spent is the third figure, 0, and nuyen reads
  // -20 over -1. With resources and skills both at A, A shows Skills and the other ranks show the
  // dash. A lone unknown quality leaves the value empty, not the dash shown for no qualities.
  CharacterState overspent;
  overspent.meta.metatype = MetatypeId::Troll;
  overspent.priorities.resources = PriorityRank::A;
  overspent.priorities.skills = PriorityRank::A;
  overspent.karma = {50, -3, 0};
  overspent.nuyen = {-1, -20};
  overspent.qualities = {{"gone_from_catalogue", ""}};
  const Case cases[] = {
      {"everything filled in",
       full,
       {"  Kira  ", "Ork", "Street Samurai",
        "A: \"Metatype\", B: \"Attributes\", C: \"Skills\", D: \"Magic\", E: \"Resources\"", "3/50",
        "12500¥/450000¥", "Lucky, Allergy"}},
      {"no catalogue entry for any quality, signed figures, a rank twice",
       overspent,
       {"—", "Troll", "—", "A: \"Skills\", B: \"—\", C: \"—\", D: \"—\", E: \"—\"", "0/50",
        "-20¥/-1¥", ""}},
  };
  for (const Case& c : cases) {
    show(c.character);
    EXPECT_EQ(texts("summary-val"), c.values) << c.name;
    EXPECT_EQ(texts("summary-key"),
              (std::vector<std::string>{"Name:", "Metatype:", "Archetype:", "Priorities:",
                                        "Karma spent:", "Nuyen:", "Qualities:"}))
        << c.name;
  }
}

// Complete only moves the wizard to Home. The record stays as it was, no host call is made and no
// timer is left waiting.
TEST_F(FinishingPage, CompleteGoesHomeAndSavesNothing) {
  CharacterState character;
  character.meta.name = "Kira";
  show(character);
  dom.click(button("Complete"));
  EXPECT_EQ(ui_store().get()->current_step, WizardStep::Home);
  EXPECT_EQ(record(), character);
  EXPECT_TRUE(page.host_calls().empty());
  EXPECT_EQ(page.waiting_timers(), 0u);
}

// The page as a pure view of the record, the catalogue, the findings and the export failure it
// is given: neither the page's store nor its export failure is read.
TEST_F(FinishingPage, IsAViewOfWhatItIsGiven) {
  CharacterState named;
  named.meta.name = "Given";
  named.qualities.push_back({"lucky", ""});
  struct Case {
    const char* what;
    CharacterState character;
    Findings findings;
    std::string failure;
    std::vector<std::string> banner;
  };
  const Case cases[] = {
      {"a new record", {}, {}, "", {}},
      {"a named record with an advisory and a failed export",
       named,
       {{Severity::Advisory, WizardStep::Step6Finishing, "given finding"}},
       "The sheet could not be printed: given",
       {"given finding"}},
  };
  // The store's failure is set so that its absence from the action error shows the page ignores
  // it.
  export_failure_store().replace("the page's own failure");
  for (const Case& c : cases) {
    // The page is rendered straight from its arguments rather than through the fixture's show.
    renderer.render(dom.body(), finishing_page(std::make_shared<const CharacterState>(c.character),
                                               catalogue, c.findings, c.failure));
    const std::string summary = dom.text_content(dom.by_class("character-summary").at(0));
    EXPECT_NE(summary.find(c.character.meta.name.empty() ? "Name:—" : "Name:Given"),
              std::string::npos)
        << c.what << ": " << summary;
    EXPECT_EQ(summary.find("Lucky") != std::string::npos, !c.character.qualities.empty()) << c.what;
    EXPECT_EQ(texts("advisory-item"), c.banner) << c.what;
    EXPECT_EQ(texts("action-error"),
              c.failure.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.failure})
        << c.what;
  }
}

}  // namespace
}  // namespace mg::ui
