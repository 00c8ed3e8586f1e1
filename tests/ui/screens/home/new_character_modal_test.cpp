// The new-character dialog: what it shows, what it delivers, and what it ignores.

#include "src/screens/home/new_character_modal.h"

#include <gtest/gtest.h>

#include "framework/component.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"

namespace mg::ui {
namespace {

// Fixture that renders the dialog once per test and counts what its two callbacks receive: each
// call to on_close adds one to closed, and each call to on_create appends its record to created.
class NewCharacterDialog : public testing::Test {
 protected:
  void SetUp() override {
    // The scripted page has to be installed before rendering, because Create draws a new id's
    // random bytes from this page's queue.
    set_page(page);
    // The two callbacks are passed in as members, so they capture this fixture and stay valid
    // until TearDown unmounts the dialog.
    renderer.render(dom.body(),
                    component(NewCharacterModal, NewCharacterModalProps{on_close, on_create, ""}));
  }
  void TearDown() override { renderer.unmount(); }

  // Finds a button by its exact text content. If none matches, it records a non-fatal failure and
  // returns kNoNode, so the test goes on and reports every problem.
  NodeId button(const char* label) const {
    for (NodeId b : dom.by_tag("button")) {
      if (dom.text_content(b) == label) return b;
    }
    ADD_FAILURE() << "no button " << label;
    return kNoNode;
  }
  void create() { dom.click(button("Create")); }

  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};
  // Counts calls to on_close. Each test starts it at zero and compares it against 0 or 1.
  int closed = 0;
  std::vector<CharacterState> created;
  Callback<void()> on_close{[this] { ++closed; }};
  Callback<void(CharacterState)> on_create{
      [this](CharacterState character) { created.push_back(std::move(character)); }};
};

TEST_F(NewCharacterDialog, StartsEmptyWithHumanChosen) {
  EXPECT_EQ(dom.html(),
            "<body><div class=\"modal-overlay\"><div class=\"modal\" role=\"dialog\" "
            "aria-modal=\"true\" aria-labelledby=\"new-character-title\">"
            "<h2 class=\"modal-title\" id=\"new-character-title\">New Character</h2>"
            "<div class=\"modal-field\"><label for=\"char-name\">Name</label>"
            "<input id=\"char-name\" type=\"text\" placeholder=\"Character name\"></div>"
            "<div class=\"modal-field\"><label for=\"char-metatype\">Metatype</label>"
            "<select id=\"char-metatype\">"
            "<option value=\"Human\" selected=\"selected\">Human</option>"
            "<option value=\"Elf\">Elf</option><option value=\"Dwarf\">Dwarf</option>"
            "<option value=\"Ork\">Ork</option><option value=\"Troll\">Troll</option>"
            "</select></div>"
            "<div class=\"modal-actions\"><button class=\"btn-secondary\">Cancel</button>"
            "<button class=\"btn-primary\">Create</button></div></div></div></body>");
  // The markup alone does not show live values. A fresh dialog reads back an empty name, and Human
  // from the select.
  EXPECT_EQ(dom.read_value(dom.by_id("char-name")), "");
  EXPECT_EQ(dom.read_value(dom.by_id("char-metatype")), "Human");
}

TEST_F(NewCharacterDialog, CreateDeliversADefaultRecordWithTheNameAsTypedAndTheChosenMetatype) {
  // Queues sixteen 0xab bytes for the id. The expected id is those bytes, except that the third
  // group starts with 4 where the bytes would give ab.
  page.queue_random(std::vector<std::uint8_t>(16, 0xab));
  // Surrounding spaces are typed on purpose. The record keeps the name exactly as typed,
  // untrimmed.
  dom.type(dom.by_id("char-name"), "  Kes  ");
  dom.choose(dom.by_id("char-metatype"), "Troll");
  // Option 4 is Troll, because the options come in the order Human, Elf, Dwarf, Ork, Troll.
  // Choosing Troll moves the selected attribute off Human.
  EXPECT_EQ(dom.attribute(dom.by_tag("option")[4], "selected"), "selected");
  EXPECT_EQ(dom.attribute(dom.by_tag("option")[0], "selected"), std::nullopt);

  create();

  ASSERT_EQ(created.size(), 1u);
  CharacterState expected;
  expected.id = *parse_uuid("abababab-abab-4bab-abab-abababababab");
  expected.meta.name = "  Kes  ";
  expected.meta.metatype = MetatypeId::Troll;
  EXPECT_EQ(created[0], expected);
  // Creating does not close the dialog, and it does not clear the name field.
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(dom.read_value(dom.by_id("char-name")), "  Kes  ") << "the dialog keeps its fields";
}

TEST_F(NewCharacterDialog, EachCreateDeliversARecordWithItsOwnId) {
  dom.type(dom.by_id("char-name"), "Kes");
  // Each Create takes the next queued batch of bytes. The two ids differ because the batches
  // differ.
  page.queue_random(std::vector<std::uint8_t>(16, 0x11));
  create();
  page.queue_random(std::vector<std::uint8_t>(16, 0x22));
  create();
  ASSERT_EQ(created.size(), 2u);
  EXPECT_NE(created[0].id, created[1].id);
  EXPECT_EQ(created[1].meta.name, "Kes");
}

TEST_F(NewCharacterDialog, ABlankNameCreatesNothing) {
  // Blank names include tabs, newlines, a no-break space and an em space. Any Unicode whitespace
  // counts as blank, not just ASCII spaces.
  for (const char* name : {"", " ", "  \t\n ", "\u00a0\u2003"}) {
    dom.type(dom.by_id("char-name"), name);
    create();
    EXPECT_TRUE(created.empty()) << '"' << name << '"';
  }
  // A blank name also leaves no host call recorded on the page.
  EXPECT_TRUE(page.host_calls().empty());
}

TEST_F(NewCharacterDialog, CancelClosesAndNothingElseReacts) {
  dom.type(dom.by_id("char-name"), "Kes");
  const std::string before = dom.html();
  // Clicks on the overlay or the dialog, Escape, Enter, and a key with no target node leave the
  // markup unchanged and fire neither callback. Only the Cancel button closes.
  dom.click(dom.by_class("modal-overlay").front());
  dom.click(dom.by_class("modal").front());
  dom.key_down(dom.by_id("char-name"), "Escape");
  dom.key_down(dom.by_id("char-name"), "Enter");
  dom.key_down(kNoNode, "Escape");
  EXPECT_EQ(dom.html(), before);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(created.empty());

  dom.click(button("Cancel"));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(created.empty());
}

TEST(MetatypeChoice, MapsTheFiveNamesAndTakesAnythingElseForHuman) {
  struct Case {
    const char* value;
    MetatypeId metatype;
  };
  // Matching is exact and case-sensitive. "troll", empty text and unknown names all fall back to
  // Human.
  for (const Case& c : {Case{"Human", MetatypeId::Human}, Case{"Elf", MetatypeId::Elf},
                        Case{"Dwarf", MetatypeId::Dwarf}, Case{"Ork", MetatypeId::Ork},
                        Case{"Troll", MetatypeId::Troll}, Case{"troll", MetatypeId::Human},
                        Case{"", MetatypeId::Human}, Case{"Dragon", MetatypeId::Human}}) {
    EXPECT_EQ(metatype_from_choice(c.value), c.metatype) << c.value;
  }
}

}  // namespace
}  // namespace mg::ui
