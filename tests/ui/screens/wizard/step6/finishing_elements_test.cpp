// The row list of the contact and knowledge sections, rendered into the in-memory document.

#include "src/screens/wizard/step6/finishing_elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// dom and renderer live for the whole test, so a second show renders over the first and the
// elements of the two renders can be compared.
class RowListTest : public testing::Test {
 protected:
  // Renders one row per name, in a div, and returns the rows' elements.
  std::vector<NodeId> show(const std::vector<std::string>& names, std::uint8_t used = 2) {
    // The total is 6 and used is 2 unless given; the over-budget text appears only when used goes
    // past the total.
    RowList list{
        .title = "CONTACTS",
        .budget = "Contact points: 6",
        .used = used,
        .total = 6,
        .over_budget = "Over contact budget.",
        .count = names.size(),
        .row = [&](std::size_t i) { return h("div", {class_name("contact-row")}, names[i]); },
        .add_text = "+ Add Contact",
        .add = [] {},
    };
    // The "rows" wrapper is the root that markup() looks up.
    renderer.render(dom.body(), h("div", {class_name("rows")}, {row_list(std::move(list))}));
    // The rows' elements, in document order.
    return dom.by_class("contact-row");
  }
  // The wrapper's own tag is part of the markup, as the expected strings show.
  std::string markup() const { return dom.html(dom.by_class("rows").at(0)); }

  MemoryDom dom;
  Renderer renderer{dom};
};

TEST_F(RowListTest, ShowsTheDividerTheBudgetOneRowPerRecordInOrderAndTheAddButton) {
  const std::string divider = "<div class=\"section-divider\"><span>CONTACTS</span></div>";
  const std::string rows =
      "<div class=\"contact-row\">Fixer</div><div class=\"contact-row\">Doc</div>"
      "<button class=\"btn-secondary\" style=\"margin-top:0.5rem\">+ Add Contact</button></div>";
  // The markup holds the divider, the budget bar, the rows in input order and the add button, all
  // inside the wrapper.
  show({"Fixer", "Doc"});
  EXPECT_EQ(markup(), "<div class=\"rows\">" + divider +
                          "<div class=\"karma-bar\"><span>Contact points: 6</span>"
                          "<span class=\"karma-remaining\">Used: 2</span></div>" +
                          rows);
  // With 7 used against 6, a warning span follows the used count; nothing else changes.
  show({"Fixer", "Doc"}, 7);
  EXPECT_EQ(markup(), "<div class=\"rows\">" + divider +
                          "<div class=\"karma-bar\"><span>Contact points: 6</span>"
                          "<span class=\"karma-remaining\">Used: 7</span>"
                          "<span class=\"advisory-warning\">Over contact budget.</span></div>" +
                          rows);
}

// While the count stays the same, the renderer keeps each row's element, even when the row's text
// changes from Doc to Medic.
TEST_F(RowListTest, RowsKeepTheirElementsWhileTheCountStays) {
  const std::vector<NodeId> before = show({"Fixer", "Doc", "Talon"});
  EXPECT_EQ(show({"Fixer", "Doc", "Talon"}), before);
  EXPECT_EQ(show({"Fixer", "Medic", "Talon"}), before);
}

// After a removal no row takes over an element of the list before it, the removed row's least
// of all: a second click aimed at it reaches no other record.
TEST_F(RowListTest, AnAdditionOrARemovalGivesEveryRowNewElements) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"the first of three removed", {"Fixer", "Doc", "Talon"}, {"Doc", "Talon"}},
      {"the last of three removed", {"Fixer", "Doc", "Talon"}, {"Fixer", "Doc"}},
      {"one added to two", {"Fixer", "Doc"}, {"Fixer", "Doc", ""}},
  };
  for (const Case& c : cases) {
    // Unmounting first means each case's first render starts empty and does not reuse the previous
    // case's elements.
    renderer.unmount();
    const std::vector<NodeId> before = show(c.before);
    const std::vector<NodeId> after = show(c.after);
    ASSERT_EQ(after.size(), c.after.size()) << c.name;
    for (NodeId row : after) {
      // No element of the new render may be one that any row held in the earlier render.
      EXPECT_EQ(std::find(before.begin(), before.end(), row), before.end()) << c.name;
    }
  }
}

}  // namespace
}  // namespace mg::ui
