// The gear page in the in-memory document, below the shipped catalogue and a stand-in for the
// wizard frame that runs the rule set over the store's record.

#include "src/screens/wizard/step5/step5_gear.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/rules/validation.h"
#include "src/screens/wizard/elements/findings.h"
#include "tests/ui/rules/shipped_catalogue.h"

namespace mg::ui {
namespace {

// As the frame does: the findings of the record in the store, around the page.
VNode FrameStandIn() {
  // Renders the gear page into a MemoryDom through a Renderer, with the shipped catalogue provided
  // as game data and the shared character store seeded in SetUp with a 450,000 total. FrameStandIn
  // reads that store, validates it against the catalogue and provides the findings around
  // Step5Gear, so the banner follows the record after each change. Helpers find nodes by class,
  // read names and click buttons, and every edit goes through the store, which TearDown resets
  // after unmounting. The last test instead renders gear_page directly with its own store and
  // recording actions.
  const auto character = use_store<CharacterState>(character_store());
  const SharedGameData catalogue = use_game_data();
  // With no catalogue nothing is validated, so the findings are empty and no banner can appear.
  Findings findings = catalogue ? validate(*character, *catalogue) : Findings{};
  return provide(findings_context(), std::move(findings), {component(Step5Gear)});
}

struct Shown {
  bool page = true;
  bool operator==(const Shown&) const = default;
};

// The page, or something else in its place (the user on another step).
VNode Screen(const Shown& shown) {
  // Rendering the paragraph in place of FrameStandIn unmounts the page, which drops its own
  // category and search while the store keeps the record.
  return shown.page ? component(FrameStandIn) : h("p", {}, "elsewhere");
}

class GearPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_page(page_);
    auto loaded = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    ASSERT_TRUE(loaded) << loaded.error();
    // The loaded data is moved into a shared const GameData so one pointer can be provided to
    // every render.
    catalogue_ = std::make_shared<const GameData>(std::move(*loaded));
    CharacterState fresh;
    fresh.nuyen.total = 450000;
    // Each test starts from a record with a 450,000 total and no gear, which the first display
    // shows as 0 of 450,000.
    store().replace_character(fresh);
  }
  void TearDown() override {
    // The page is unmounted before the shared store is reset, so no mounted page carries over to
    // the next test.
    renderer_.unmount();
    store().replace_character(CharacterState{});
  }

  static CharacterStore& store() { return character_store(); }
  const CharacterState& record() const { return character_store().value(); }

  void show(bool page = true) {
    renderer_.render(dom_.body(),
                     provide(game_data_context(), catalogue_, {component(Screen, Shown{page})}));
  }
  void show_without_catalogue() {
    renderer_.render(dom_.body(), provide(game_data_context(), SharedGameData{},
                                          {component(Screen, Shown{true})}));
  }

  void set_total(std::int32_t total) {
    // Each edit copies the current record, changes one field and replaces the whole record, so a
    // shown page re-renders from it.
    CharacterState next = record();
    next.nuyen.total = total;
    store().replace_character(next);
  }
  void set_lines(std::vector<GearItem> lines) {
    CharacterState next = record();
    next.gear = std::move(lines);
    store().replace_character(next);
  }

  NodeId one(std::string_view class_name) const {
    // Records a failure unless exactly one node has the class, and returns kNoNode when there is
    // none, so callers always get a node id.
    const auto found = dom_.by_class(class_name);
    EXPECT_EQ(found.size(), 1u) << class_name;
    return found.empty() ? kNoNode : found.front();
  }
  std::vector<std::string> texts(std::string_view class_name) const {
    std::vector<std::string> out;
    for (NodeId node : dom_.by_class(class_name)) out.push_back(dom_.text_content(node));
    return out;
  }
  std::string text_of(std::string_view class_name) const {
    return dom_.text_content(one(class_name));
  }
  std::vector<std::string> listed_names() const {
    std::vector<std::string> names;
    // Only the first child's text is taken, because the name node also holds the availability
    // badge span and its full text would end with the badge.
    for (NodeId item : dom_.by_class("gear-catalog-item-name")) {
      names.push_back(dom_.text_content(dom_.children(item).front()));
    }
    return names;
  }
  std::vector<std::string> shipped_names(std::string_view category = "all") const {
    std::vector<std::string> names;
    // The expected names come straight from the catalogue in file order, filtered by category id
    // unless it is "all".
    for (const GearCategory& group : catalogue_->gear.categories) {
      if (category != "all" && group.id != category) continue;
      for (const GearData& item : group.gear) names.push_back(item.name);
    }
    return names;
  }

  NodeId select() const { return one("gear-select"); }
  NodeId search() const { return one("spec-input"); }
  // The "+ Add" of the listed item with this name.
  void add(std::string_view name) {
    // Items and names are both in document order, so the i-th name belongs to the i-th item, whose
    // first button is "+ Add". A name not listed records a failure and clicks nothing.
    const auto items = dom_.by_class("gear-catalog-item");
    const std::vector<std::string> names = listed_names();
    for (std::size_t i = 0; i < names.size() && i < items.size(); ++i) {
      if (names[i] == name) {
        dom_.click(buttons_in(items[i]).front());
        return;
      }
    }
    ADD_FAILURE() << "not listed: " << name;
  }
  std::vector<NodeId> buttons_in(NodeId node) const {
    std::vector<NodeId> out;
    // A button belongs to the node when walking its parents from itself reaches that node, and the
    // result keeps the buttons' document order.
    for (NodeId button : dom_.by_tag("button")) {
      for (NodeId up = button; up != kNoNode; up = dom_.parent(up)) {
        if (up == node) {
          out.push_back(button);
          break;
        }
      }
    }
    return out;
  }
  // The "−", "+" and "Remove" buttons of a loadout row.
  std::vector<NodeId> row_buttons(std::size_t row) const {
    const auto rows = dom_.by_class("loadout-item");
    // An out-of-range row gives three kNoNode entries, so indexing 0 to 2 stays in bounds after
    // the failure is recorded.
    if (row >= rows.size()) {
      ADD_FAILURE() << "no row " << row;
      return {kNoNode, kNoNode, kNoNode};
    }
    return buttons_in(rows[row]);
  }

  ScriptedPage page_;
  MemoryDom dom_;
  Renderer renderer_{dom_};
  SharedGameData catalogue_;
};

TEST_F(GearPageTest, FirstDisplayListsTheWholeCatalogueAndAnEmptyLoadout) {
  show();
  // The content's children are written as tag.class so that their order can be compared as one
  // list.
  const NodeId content = one("step-content");
  std::vector<std::string> order;
  for (NodeId child : dom_.children(content)) {
    const auto classes = dom_.attribute(child, "class");
    order.push_back(dom_.tag(child) + (classes ? "." + *classes : ""));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"h2", "div.nuyen-bar", "div.gear-filter-bar",
                                             "div.gear-catalog", "div.loadout"}));
  EXPECT_EQ(dom_.html(dom_.children(content).front()), "<h2>GEAR</h2>");

  // The select starts on "all" and then lists each category's id and name in file order.
  EXPECT_EQ(dom_.read_value(select()), "all");
  std::vector<std::string> options;
  for (NodeId option : dom_.by_tag("option")) {
    options.push_back(*dom_.attribute(option, "value") + "=" + dom_.text_content(option));
  }
  EXPECT_EQ(options,
            (std::vector<std::string>{
                "all=All", "heavy_pistols=Heavy Pistols", "machine_pistols=Machine Pistols",
                "smgs=Submachine Guns", "assault_rifles=Assault Rifles", "shotguns=Shotguns",
                "sniper_rifles=Sniper Rifles", "melee_weapons=Melee Weapons", "armor=Armor",
                "cyberware=Cyberware", "commlinks=Commlinks"}));
  EXPECT_EQ(dom_.read_value(search()), "");
  EXPECT_EQ(dom_.html(search()),
            "<input type=\"text\" placeholder=\"Search gear...\" class=\"spec-input\">");

  EXPECT_EQ(listed_names().size(), 37u);
  EXPECT_EQ(listed_names(), shipped_names());

  EXPECT_EQ(dom_.html(one("nuyen-bar")),
            "<div class=\"nuyen-bar\"><span>Nuyen:</span>"
            "<span class=\"nuyen-remaining\">0\u00A5 / 450,000\u00A5</span></div>");
  EXPECT_EQ(dom_.html(one("loadout")),
            "<div class=\"loadout\"><div class=\"section-divider\"><span>YOUR LOADOUT</span></div>"
            "<div class=\"gear-empty\">No gear added yet.</div></div>");
}

TEST_F(GearPageTest, ACatalogueItemShowsItsBadgePriceAndAddButton) {
  show();
  const auto items = dom_.by_class("gear-catalog-item");
  ASSERT_EQ(items.size(), 37u);
  EXPECT_EQ(dom_.html(items.front()),
            "<div class=\"gear-catalog-item\"><div class=\"gear-catalog-item-info\">"
            "<div class=\"gear-catalog-item-name\">Ares Predator VI"
            "<span class=\"gear-avail restricted\">Avail 8R</span></div>"
            "<div class=\"gear-catalog-item-desc\">Heavy pistol. Acc 5/7, DV 8P, AR 8/5/3/-.</div>"
            "</div><div class=\"gear-catalog-item-actions\">"
            "<span class=\"gear-cost\">1,250\u00A5</span>"
            "<button class=\"attr-btn\">+ Add</button></div></div>");

  std::vector<std::string> badges;
  // Badges are collected in list order, so an index is an item's place in the whole catalogue.
  for (NodeId badge : dom_.by_class("gear-avail")) {
    badges.push_back(*dom_.attribute(badge, "class") + " " + dom_.text_content(badge));
  }
  // Ares Alpha is forbidden, Knife neither, Wired Reflexes 2 restricted with a six-digit price.
  EXPECT_EQ(badges[7], "gear-avail forbidden Avail 12F");
  EXPECT_EQ(badges[13], "gear-avail Avail 0");
  EXPECT_EQ(badges[25], "gear-avail restricted Avail 12R");
  EXPECT_EQ(texts("gear-cost")[25], "149,500\u00A5");
}

TEST_F(GearPageTest, CategoryAndSearchNarrowTheList) {
  show();
  // Changing the category keeps the search, so with "helmet" typed, heavy pistols list nothing and
  // the catalogue node has no children.
  dom_.choose(select(), "armor");
  EXPECT_EQ(dom_.read_value(select()), "armor");
  EXPECT_EQ(listed_names(), shipped_names("armor"));
  EXPECT_EQ(listed_names().size(), 6u);

  dom_.type(search(), "HELMET");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"Helmet (Light)", "Helmet (Riot)"}));
  dom_.type(search(), "helmet");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"Helmet (Light)", "Helmet (Riot)"}));
  EXPECT_EQ(dom_.read_value(search()), "helmet");

  dom_.choose(select(), "heavy_pistols");
  EXPECT_TRUE(listed_names().empty());
  EXPECT_EQ(dom_.children(one("gear-catalog")).size(), 0u);

  // The search is cleared before choosing "all" so that the full list returns.
  dom_.type(search(), "");
  dom_.choose(select(), "all");
  EXPECT_EQ(listed_names(), shipped_names());
}

TEST_F(GearPageTest, TheSearchTestsNamesOnlyAndKeepsItsTextUntrimmed) {
  show();
  dom_.type(search(), "revolver");  // in the Ruger's description only
  EXPECT_TRUE(listed_names().empty());
  // The trailing blank in " (riot " is not in "Helmet (Riot)", so nothing matches, yet the field
  // keeps the text as typed.
  dom_.type(search(), " (riot ");
  EXPECT_TRUE(listed_names().empty());
  EXPECT_EQ(dom_.read_value(search()), " (riot ");
  dom_.type(search(), " (riot");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"Helmet (Riot)"}));
}

// A screen reader names the category list, and each line's spinner buttons by the line's name,
// or by its place when the name is blank.
TEST_F(GearPageTest, TheCategoryListAndEachLinesSpinnersHaveNames) {
  // The second line has a blank name and is labelled by its place counted from 1, and Remove
  // carries no label.
  show();
  set_lines({GearItem{"knife", "Knife", 1, 50, ""}, GearItem{"knife", "", 1, 50, ""}});
  EXPECT_EQ(dom_.attribute(select(), "aria-label"), "Gear category");
  std::vector<std::string> names;
  for (NodeId line : dom_.by_class("loadout-item")) {
    for (NodeId button : buttons_in(line)) {
      names.push_back(dom_.attribute(button, "aria-label").value_or("(none)"));
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Lower quantity of Knife", "Raise quantity of Knife",
                                             "(none)", "Lower quantity of line 2",
                                             "Raise quantity of line 2", "(none)"}));
}

TEST_F(GearPageTest, AddingTheSameItemTwiceMakesOneLineOfTwo) {
  show();
  // Knife at 50 makes one line of quantity 1 and sets spent to 50. The second add raises that line
  // to 2 and spent to 100 rather than adding a line.
  add("Knife");
  ASSERT_EQ(record().gear.size(), 1u);
  EXPECT_EQ(record().gear[0], (GearItem{"knife", "Knife", 1, 50, ""}));
  EXPECT_EQ(record().nuyen.spent, 50);
  // At quantity 1 the "−" is disabled and does nothing.
  EXPECT_TRUE(dom_.attribute(row_buttons(0)[0], "disabled"));
  dom_.click(row_buttons(0)[0]);
  EXPECT_EQ(record().gear[0].quantity, 1u);

  add("Knife");
  ASSERT_EQ(record().gear.size(), 1u);
  EXPECT_EQ(record().gear[0].quantity, 2u);
  EXPECT_EQ(record().nuyen.spent, 100);
  EXPECT_EQ(dom_.html(one("loadout-item")),
            "<div class=\"loadout-item\"><span class=\"loadout-item-name\">Knife</span>"
            "<span class=\"loadout-item-qty\">\u00D7 2</span>"
            "<span class=\"loadout-item-cost\">100\u00A5</span>"
            "<button class=\"attr-btn\" aria-label=\"Lower quantity of Knife\">\u2212</button>"
            "<button class=\"attr-btn\" aria-label=\"Raise quantity of Knife\">+</button>"
            "<button class=\"attr-btn btn-remove\">Remove</button></div>");
  EXPECT_EQ(text_of("loadout-total"), "Total: 100\u00A5");
  EXPECT_EQ(text_of("nuyen-remaining"), "100\u00A5 / 450,000\u00A5");

  dom_.click(row_buttons(0)[0]);
  EXPECT_EQ(record().gear[0].quantity, 1u);
  EXPECT_EQ(text_of("loadout-item-qty"), "\u00D7 1");
  EXPECT_TRUE(dom_.attribute(row_buttons(0)[0], "disabled"));
}

TEST_F(GearPageTest, PlusRaisesTheLineItStandsInAndRemoveDropsIt) {
  show();
  // Worked: Armor Jacket 1,000, Datajack 1,000 and Sword 300. Two clicks on the middle row's "+"
  // make 3 × 1,000, so the total is 1,000 + 3,000 + 300 = 4,300.
  add("Armor Jacket");
  add("Datajack");
  add("Sword");
  dom_.click(row_buttons(1)[1]);
  dom_.click(row_buttons(1)[1]);
  EXPECT_EQ(texts("loadout-item-qty"), (std::vector<std::string>{"× 1", "× 3", "× 1"}));
  EXPECT_EQ(texts("loadout-item-cost"),
            (std::vector<std::string>{"1,000\u00A5", "3,000\u00A5", "300\u00A5"}));
  EXPECT_EQ(text_of("loadout-total"), "Total: 4,300\u00A5");
  EXPECT_FALSE(dom_.attribute(row_buttons(1)[1], "disabled"));

  // Removing the middle row leaves 1,000 + 300 = 1,300. Removing row 0 twice drops the jacket and
  // then the sword that moved up into row 0.
  dom_.click(row_buttons(1)[2]);
  EXPECT_EQ(texts("loadout-item-name"), (std::vector<std::string>{"Armor Jacket", "Sword"}));
  EXPECT_EQ(record().nuyen.spent, 1300);
  dom_.click(row_buttons(0)[2]);
  dom_.click(row_buttons(0)[2]);
  EXPECT_TRUE(record().gear.empty());
  EXPECT_EQ(record().nuyen.spent, 0);
  EXPECT_EQ(text_of("gear-empty"), "No gear added yet.");
  EXPECT_TRUE(dom_.by_class("loadout-total").empty());
  EXPECT_TRUE(dom_.by_class("loadout-item").empty());
}

TEST_F(GearPageTest, HighAvailabilityIsMarkedOnTheRowAndInTheBanner) {
  show();
  add("Ares Alpha");  // availability 12
  add("FN HAR");      // 10
  add("AK-97");       // 6: no mark
  // The mark sits inside the name span, so each name reads with it appended, and availability 6
  // carries no mark.
  EXPECT_EQ(texts("loadout-item-name"),
            (std::vector<std::string>{"Ares AlphaAvail 12!", "FN HARAvail 10!", "AK-97"}));
  EXPECT_EQ(dom_.html(dom_.by_class("loadout-item-name").front()),
            "<span class=\"loadout-item-name\">Ares Alpha"
            "<span class=\"advisory-inline\">Avail 12!</span></span>");
  EXPECT_EQ(dom_.html(one("advisory-banner")),
            "<div class=\"advisory-banner\" role=\"status\" tabindex=\"0\">"
            "<div class=\"advisory-item\">Ares Alpha exceeds availability limit (12R/F).</div>"
            "<div class=\"advisory-item\">FN HAR exceeds availability limit (10R/F).</div></div>");
  // The banner stands right after the title.
  EXPECT_EQ(dom_.children(one("step-content"))[1], one("advisory-banner"));
}

TEST_F(GearPageTest, OverBudgetTheBarAndTheBannerBothWarn) {
  // With a total of 8,000, a cost equal to the total is not over, yet the whip's availability
  // still puts one item in the banner.
  set_total(8000);
  show();
  add("Monofilament Whip");  // 8,000: exactly the total
  EXPECT_EQ(*dom_.attribute(one("nuyen-bar"), "class"), "nuyen-bar");
  EXPECT_TRUE(dom_.by_class("advisory-warning").empty());
  EXPECT_EQ(texts("advisory-item"),
            (std::vector<std::string>{"Monofilament Whip exceeds availability limit (10R/F)."}));

  add("Armor Jacket");
  add("Armor Vest");  // 9,500
  // 8,000 + 1,000 + 500 = 9,500, over by 1,500. The bar gains nuyen-over and a warning, while the
  // banner prints the figure without grouping and lists the budget item first.
  EXPECT_EQ(dom_.html(one("nuyen-bar")),
            "<div class=\"nuyen-bar nuyen-over\"><span>Nuyen:</span>"
            "<span class=\"nuyen-remaining\">9,500\u00A5 / 8,000\u00A5</span>"
            "<div class=\"advisory-warning\">Over nuyen budget by 1,500\u00A5.</div></div>");
  EXPECT_EQ(texts("advisory-item"),
            (std::vector<std::string>{"Over nuyen budget by 1500\u00A5.",
                                      "Monofilament Whip exceeds availability limit (10R/F)."}));
  // Nothing is refused over budget.
  add("Armor Vest");
  EXPECT_EQ(record().nuyen.spent, 10000);

  // Removing the whip leaves 2,000 against 8,000 and drops its availability advisory, so the bar
  // returns to its plain class and the banner disappears.
  dom_.click(row_buttons(0)[2]);
  EXPECT_EQ(*dom_.attribute(one("nuyen-bar"), "class"), "nuyen-bar");
  EXPECT_TRUE(dom_.by_class("advisory-banner").empty());
}

TEST_F(GearPageTest, OnlyTheStepsAdvisoriesReachTheBanner) {
  CharacterState next = record();
  next.qualities.assign(7, QualitySelection{});  // a step 3 advisory
  store().replace_character(next);
  show();
  // The banner holds only the gear step's findings, so with none of its own it is absent.
  EXPECT_TRUE(dom_.by_class("advisory-banner").empty());
}

TEST_F(GearPageTest, ARowShowsItsStoredNameAndPriceAndOnlyTheMarkFromTheCatalogue) {
  // The first line has a catalogue id but a stored name and price, so it shows Old Alpha at 2 ×
  // 100 = 200 with the catalogue's mark. The unknown second id gets no mark, and the total is 200
  // + 2,500 = 2,700.
  set_lines(
      {{"ares_alpha", "Old Alpha", 2, 100, ""}, {"gone_from_the_catalogue", "Relic", 1, 2500, ""}});
  show();
  EXPECT_EQ(texts("loadout-item-name"), (std::vector<std::string>{"Old AlphaAvail 12!", "Relic"}));
  EXPECT_EQ(texts("loadout-item-cost"), (std::vector<std::string>{"200\u00A5", "2,500\u00A5"}));
  EXPECT_EQ(text_of("loadout-total"), "Total: 2,700\u00A5");
}

TEST_F(GearPageTest, WithoutACatalogueTheLoadoutStillShows) {
  set_lines({{"ares_alpha", "Ares Alpha", 1, 2650, ""}});
  show_without_catalogue();
  // Only the "all" option remains and nothing is listed, but the row still shows from the record,
  // unmarked, and "+" still works: 2 × 2,650 = 5,300.
  EXPECT_EQ(dom_.by_tag("option").size(), 1u);
  EXPECT_EQ(dom_.read_value(select()), "all");
  EXPECT_EQ(dom_.children(one("gear-catalog")).size(), 0u);
  EXPECT_EQ(texts("loadout-item-name"), (std::vector<std::string>{"Ares Alpha"}));
  EXPECT_TRUE(dom_.by_class("advisory-inline").empty());
  EXPECT_EQ(text_of("loadout-total"), "Total: 2,650\u00A5");
  dom_.click(row_buttons(0)[1]);
  EXPECT_EQ(record().gear[0].quantity, 2u);
  EXPECT_EQ(text_of("loadout-total"), "Total: 5,300\u00A5");
}

TEST_F(GearPageTest, CategoryAndSearchStartAfreshWhenThePageIsShownAgain) {
  show();
  dom_.choose(select(), "armor");
  dom_.type(search(), "helmet");
  add("Helmet (Light)");
  // Hiding the page unmounts it. Shown again, category and search are back to "all" and empty,
  // while the added helmet stays in the store.
  show(false);
  EXPECT_TRUE(dom_.by_class("step-content").empty());
  show(true);
  EXPECT_EQ(dom_.read_value(select()), "all");
  EXPECT_EQ(dom_.read_value(search()), "");
  EXPECT_EQ(listed_names().size(), 37u);
  EXPECT_EQ(texts("loadout-item-name"), (std::vector<std::string>{"Helmet (Light)"}));
}

TEST_F(GearPageTest, ImportedSumsBeyondTheFieldsStillShow) {
  const std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
  const std::int32_t dearest = std::numeric_limits<std::int32_t>::max();
  // Worked: 4,294,967,295 × 2,147,483,647 = 9,223,372,030,412,324,865 per line fits in 64 bits,
  // but two lines pass 9,223,372,036,854,775,807, so the total, spent and excess all stop there.
  // The total of -2,147,483,648 still prints with its sign.
  set_total(std::numeric_limits<std::int32_t>::min());
  set_lines({{"a", "A", most, dearest, ""}, {"b", "B", most, dearest, ""}});
  show();
  EXPECT_EQ(texts("loadout-item-cost"),
            (std::vector<std::string>{"9,223,372,030,412,324,865\u00A5",
                                      "9,223,372,030,412,324,865\u00A5"}));
  // The sum passes 64 bits: the figures stop at the widest one rather than wrap.
  EXPECT_EQ(text_of("loadout-total"), "Total: 9,223,372,036,854,775,807\u00A5");
  EXPECT_EQ(text_of("nuyen-remaining"), "9,223,372,036,854,775,807\u00A5 / -2,147,483,648\u00A5");
  EXPECT_EQ(text_of("advisory-warning"), "Over nuyen budget by 9,223,372,036,854,775,807\u00A5.");
  // The store refuses a change that leaves the fields' widths; the page keeps working.
  dom_.click(row_buttons(0)[1]);
  // After the click the quantity stays at its maximum and both rows still render.
  EXPECT_EQ(record().gear[0].quantity, most);
  EXPECT_EQ(texts("loadout-item-qty").size(), 2u);
}

// The page as a pure view of the record, the gear, the findings and its own category and search:
// the page's store is not read, the category and search reach only the actions, and adding
// applies to the store it is given.
TEST_F(GearPageTest, IsAViewOfWhatItIsGiven) {
  // Each case renders gear_page with a fixed record, the shipped gear and one given finding, so
  // the list, the select's value and the banner can only come from these arguments.
  std::vector<std::string> told;
  CharacterStore given;
  const GearPageActions actions{
      .store = given,
      .choose_category = [&told](std::string id) { told.push_back("category " + id); },
      .type_search = [&told](std::string text) { told.push_back("search " + text); },
  };
  const Findings findings{{Severity::Advisory, WizardStep::Step5Gear, "given finding"}};
  CharacterState character;
  character.nuyen.total = 1000;
  struct Case {
    const char* what;
    std::string category;
    std::string search;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"everything", "all", "", shipped_names()},
      {"one category", "armor", "", shipped_names("armor")},
      {"searched", "all", "knife", {"Knife"}},
  };
  for (const Case& c : cases) {
    // The given store is reset to the same record before each render, so the later add starts from
    // no gear.
    given.replace_character(character);
    renderer_.render(
        dom_.body(),
        gear_page({character, catalogue_->gear, findings, c.category, c.search}, actions));
    EXPECT_EQ(listed_names(), c.listed) << c.what;
    EXPECT_EQ(dom_.read_value(select()), c.category) << c.what;
    EXPECT_EQ(texts("advisory-item"), std::vector<std::string>{"given finding"}) << c.what;
  }
  // After the last render the knife is listed. Adding goes to the given store, while choosing and
  // typing only reach the recording actions.
  add("Knife");
  dom_.choose(select(), "armor");
  dom_.type(search(), "vest");
  EXPECT_EQ(told, (std::vector<std::string>{"category armor", "search vest"}));
  ASSERT_EQ(given.value().gear.size(), 1u);
  EXPECT_EQ(given.value().gear.front().gear_id, "knife");
  // The global store stays empty, as the page is never given it here.
  EXPECT_TRUE(record().gear.empty());
}

}  // namespace
}  // namespace mg::ui
