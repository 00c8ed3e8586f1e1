// The wizard's role and history page, rendered alone from the character store into the
// in-memory document and edited as a user would.

#include "src/screens/wizard/step1/step1_role_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "src/record/character_store.h"

namespace mg::ui {
namespace {

// The seven topics the page is expected to offer, in the order it draws them; the markup test
// builds one list item per entry, and other tests walk it to check every checkbox.
const std::vector<std::string> kTopics = {
    "Wetwork (assassination)",
    "Drug use / addiction",
    "Human trafficking",
    "Graphic violence",
    "Racism / metatype discrimination",
    "Corporate espionage (grey area)",
    "Personal loss / trauma",
};

// A record with every field on this page set. The name keeps its surrounding blanks, so a test
// that reads it back shows the page displays the name untrimmed. The two comfort topics are listed
// in the reverse of their order in kTopics.
CharacterState filled_record() {
  CharacterState record;
  record.meta.name = " Ada ";
  record.meta.archetype = "Face";
  record.meta.metatype = MetatypeId::Dwarf;
  record.meta.gender = "female";
  // Aggregate order is background, appearance, personality, notes, which is the order the tests
  // read these texts back from char-background, char-appearance, char-personality and char-notes.
  record.meta.history = {"Seattle, Redmond Barrens", "Scar over the left eye", "Dry humour",
                         "Owes Lone Star a favour"};
  record.meta.table_comfort = {"Graphic violence", "Wetwork (assassination)"};
  return record;
}

// Every test starts and ends with an empty record in the store returned by character_store(), so
// edits made in one test cannot show up in the next.
class RoleHistoryPage : public testing::Test {
 protected:
  void SetUp() override { character_store().replace_character(CharacterState{}); }
  void TearDown() override {
    // Unmounting comes first, so the store reset that follows is not drawn into a page that is
    // still mounted.
    renderer.unmount();
    character_store().replace_character(CharacterState{});
  }

  // The record is placed in the store before rendering, so the first render already shows it; the
  // default is an empty record.
  void open(CharacterState record = {}) {
    character_store().replace_character(std::move(record));
    renderer.render(dom.body(), component(Step1RoleHistory));
  }

  // A missing id records a non-fatal failure naming the id, and kNoNode is still returned to the
  // caller.
  NodeId control(const std::string& id) const {
    const NodeId node = dom.by_id(id);
    EXPECT_NE(node, kNoNode) << "no element #" << id;
    return node;
  }
  // Reads the value the control holds in the document, not the value in the record.
  std::string shown(const std::string& id) { return dom.read_value(control(id)); }
  // Checkbox ids are "comfort-" followed by the topic text verbatim, spaces, slashes and brackets
  // included.
  bool ticked(const std::string& topic) { return dom.read_checked(control("comfort-" + topic)); }
  // The options of the metatype select that carry the `selected` mark.
  std::vector<std::string> marked_options() const {
    std::vector<std::string> marked;
    // Only the select's direct children are walked, and an option counts as marked only when its
    // selected attribute holds exactly "selected".
    for (NodeId option : dom.children(control("char-metatype"))) {
      if (dom.attribute(option, "selected") == "selected") {
        // An option with no value attribute shows as "?", so it can never match an expected
        // metatype key.
        marked.push_back(dom.attribute(option, "value").value_or("?"));
      }
    }
    return marked;
  }
  // Reads the store's current value on each call, so it reflects edits made through the page.
  const CharacterMeta& meta() const { return character_store().value().meta; }

  MemoryDom dom;
  // Declared after dom, so it is built after the document and destroyed before it.
  Renderer renderer{dom};
};

std::string form_group(const std::string& inner) {
  return "<div class=\"form-group\">" + inner + "</div>";
}
std::string label(const std::string& for_id, const std::string& text) {
  return "<label for=\"" + for_id + "\">" + text + "</label>";
}
// The expected markup holds no text inside the text area; the tests read a field's text through
// its value instead.
std::string text_area(const std::string& id, const std::string& text) {
  return form_group(label(id, text) + "<textarea id=\"" + id +
                    "\" class=\"form-textarea\"></textarea>");
}

// Compares the whole serialized page for an empty record: Human is the marked metatype, no
// checkbox is checked, and the inputs carry no value attribute.
TEST_F(RoleHistoryPage, DrawsEveryFieldInOrder) {
  open();
  std::string comfort_items;
  for (const std::string& topic : kTopics) {
    comfort_items += "<li class=\"comfort-item\"><input type=\"checkbox\" id=\"comfort-" + topic +
                     "\">" + label("comfort-" + topic, topic) + "</li>";
  }
  // The heading's ampersand is expected escaped as &amp; in the serialized markup.
  const std::string expected =
      "<div class=\"step-content\"><h2>ROLE &amp; HISTORY</h2>" +
      form_group(label("char-name", "Character Name") +
                 "<input id=\"char-name\" type=\"text\" class=\"form-input\">") +
      form_group(label("char-archetype", "Archetype") +
                 "<input id=\"char-archetype\" type=\"text\" list=\"archetype-suggestions\" "
                 "class=\"form-input\"><datalist id=\"archetype-suggestions\">"
                 "<option value=\"Arcane Specialist\"></option><option value=\"Face\"></option>"
                 "<option value=\"Street Samurai\"></option>"
                 "<option value=\"Technology Specialist\"></option></datalist>") +
      form_group(label("char-metatype", "Metatype") +
                 "<select id=\"char-metatype\" class=\"form-select\">"
                 "<option value=\"human\" selected=\"selected\">Human</option>"
                 "<option value=\"elf\">Elf</option><option value=\"dwarf\">Dwarf</option>"
                 "<option value=\"ork\">Ork</option><option value=\"troll\">Troll</option>"
                 "</select>") +
      form_group(label("char-gender", "Gender") +
                 "<input id=\"char-gender\" type=\"text\" class=\"form-input\">") +
      "<div class=\"section-divider\"><span>HISTORY</span></div>" +
      text_area("char-background", "Where were you born / raised?") +
      text_area("char-appearance", "Appearance") + text_area("char-personality", "Personality") +
      text_area("char-notes", "Notes") +
      "<div class=\"section-divider\"><span>TABLE COMFORT</span></div>" +
      form_group(
          "<label>Content your character is comfortable with:</label>"
          "<ul class=\"comfort-list\">" +
          comfort_items + "</ul>") +
      "</div>";
  // The body's first child is the page root, so the comparison covers its whole subtree.
  EXPECT_EQ(dom.html(dom.children(dom.body()).front()), expected);
}

TEST_F(RoleHistoryPage, ShowsTheRecordAndFollowsItsChanges) {
  // An empty record shows every text field blank and the metatype select reading "human".
  open();
  for (const char* id : {"char-name", "char-archetype", "char-gender", "char-background",
                         "char-appearance", "char-personality", "char-notes"}) {
    EXPECT_EQ(shown(id), "") << id;
  }
  EXPECT_EQ(shown("char-metatype"), "human");

  // The record changes under the open page (as when another character is placed in the store).
  character_store().replace_character(filled_record());
  // Pairs a control id with the text it must show once the filled record is in the store.
  struct Field {
    const char* id;
    const char* text;
  };
  for (const Field& f :
       {Field{"char-name", " Ada "}, Field{"char-archetype", "Face"},
        Field{"char-gender", "female"}, Field{"char-background", "Seattle, Redmond Barrens"},
        Field{"char-appearance", "Scar over the left eye"}, Field{"char-personality", "Dry humour"},
        Field{"char-notes", "Owes Lone Star a favour"}}) {
    EXPECT_EQ(shown(f.id), f.text) << f.id;
  }
  // Only the dwarf option carries the mark after the change; the Human mark from the empty record
  // is gone.
  EXPECT_EQ(marked_options(), std::vector<std::string>{"dwarf"});
  for (const std::string& topic : kTopics) {
    // Exactly the two topics held by the record are ticked, whatever their order in the record.
    EXPECT_EQ(ticked(topic), topic == "Graphic violence" || topic == "Wetwork (assassination)")
        << topic;
  }
}

TEST_F(RoleHistoryPage, OpensWithTheRecordsMetatypeSelected) {
  struct Case {
    MetatypeId metatype;
    const char* value;
  };
  // Each metatype is opened on a fresh page, so the mark comes from the first render and not from
  // a change.
  for (const Case& c : {Case{MetatypeId::Human, "human"}, Case{MetatypeId::Elf, "elf"},
                        Case{MetatypeId::Dwarf, "dwarf"}, Case{MetatypeId::Ork, "ork"},
                        Case{MetatypeId::Troll, "troll"}}) {
    CharacterState record;
    record.meta.metatype = c.metatype;
    open(record);
    // Exactly one option carries the mark, and it is the record's metatype.
    EXPECT_EQ(marked_options(), std::vector<std::string>{c.value}) << c.value;
    EXPECT_EQ(shown("char-metatype"), c.value);
    // Unmounting before the next case's open makes each case start from an unmounted page.
    renderer.unmount();
  }
}

TEST_F(RoleHistoryPage, ChoosingAMetatypeStoresItAndMovesTheMark) {
  open();
  struct Case {
    const char* value;
    MetatypeId metatype;
  };
  // The sequence leaves Human, the default, early and comes back to it last, so every option is
  // chosen once and the mark must move each time.
  for (const Case& c : {Case{"troll", MetatypeId::Troll}, Case{"elf", MetatypeId::Elf},
                        Case{"ork", MetatypeId::Ork}, Case{"dwarf", MetatypeId::Dwarf},
                        Case{"human", MetatypeId::Human}}) {
    // choose sets the select's value as a user pick would, and the page must turn that key into
    // the stored MetatypeId.
    dom.choose(control("char-metatype"), c.value);
    EXPECT_EQ(meta().metatype, c.metatype) << c.value;
    EXPECT_EQ(marked_options(), std::vector<std::string>{c.value});
  }
}

TEST_F(RoleHistoryPage, EveryTextFieldStoresItsWholeTextAsTyped) {
  // The record is filled, so a write landing on the wrong member would change a non-empty value
  // and show in the comparison below.
  open(filled_record());
  struct Field {
    const char* id;
    // Returns a reference to the record member that the control edits, so the loop can build the
    // expected record by writing through it.
    std::string& (*text_of)(CharacterMeta&);
  };
  // Capture-less lambdas convert to the plain function pointer that text_of holds.
  const Field fields[] = {{"char-name", [](CharacterMeta & m) -> auto& {return m.name;
}
}  // namespace
, {"char-archetype", [](CharacterMeta& m) -> auto& {return m.archetype;
}  // namespace mg::ui
}
, {"char-gender", [](CharacterMeta& m) -> auto& {return m.gender;
}
}
, {"char-background", [](CharacterMeta& m) -> auto& {return m.history.background;
}
}
, {"char-appearance", [](CharacterMeta& m) -> auto& {return m.history.appearance;
}
}
, {"char-personality", [](CharacterMeta& m) -> auto& {return m.history.personality;
}
}
, {"char-notes", [](CharacterMeta& m) -> auto& {return m.history.notes;
}
}
,
}
;
for (const Field& field : fields) {
  // The texts cover surrounding blanks, an embedded newline, non-ASCII characters and the empty
  // string, which clears a field that held text.
  for (const char* text : {"  blanks kept  ", "line one\nline two", "Ünïcødé ✓", ""}) {
    // The field's own text changes to exactly what was typed, and nothing else moves.
    CharacterMeta expected = meta();
    // expected is a copy taken before typing, so only the edited member differs from the stored
    // record.
    field.text_of(expected) = text;
    dom.type(control(field.id), text);
    // Compares the whole CharacterMeta, so a change to any other member fails here.
    EXPECT_EQ(meta(), expected) << field.id << " \"" << text << '"';
    EXPECT_EQ(shown(field.id), text) << field.id;
  }
}
}

TEST_F(RoleHistoryPage, EachKeystrokeAppliesTheNameWithoutRewritingTheField) {
  open();
  std::vector<std::string> names;
  // Each store notification appends the name as stored at that moment.
  auto watch = character_store().subscribe([&] { names.push_back(meta().name); });
  const NodeId name = control("char-name");
  // The count taken once the page is drawn is the baseline; typing must not add to it.
  const int writes = dom.value_writes();
  // Each call gives the field's whole text so far, as each keystroke would leave it.
  for (const char* typed : {"K", "Ka", "Kai"}) dom.type(name, typed);
  // One notification per keystroke, each carrying the full name typed so far.
  EXPECT_EQ(names, (std::vector<std::string>{"K", "Ka", "Kai"}));
  EXPECT_EQ(dom.value_writes(), writes) << "the field already shows what was typed";
}

TEST_F(RoleHistoryPage, PickingASuggestionStoresItAsTheArchetype) {
  open();
  // Picking a suggestion from the datalist stores it as typed text would be stored.
  dom.choose(control("char-archetype"), "Street Samurai");
  EXPECT_EQ(meta().archetype, "Street Samurai");
  // A name outside the suggestions is stored just the same, so the list does not limit the field.
  dom.type(control("char-archetype"), "Rigger");
  EXPECT_EQ(meta().archetype, "Rigger");
}

TEST_F(RoleHistoryPage, TopicsAreKeptInTheOrderTicked) {
  open();
  dom.click(control("comfort-Graphic violence"));
  dom.click(control("comfort-Wetwork (assassination)"));
  // Ticking appends, so the record keeps click order rather than the page's order.
  EXPECT_EQ(meta().table_comfort,
            (std::vector<std::string>{"Graphic violence", "Wetwork (assassination)"}));
  EXPECT_TRUE(ticked("Graphic violence"));
  EXPECT_TRUE(ticked("Wetwork (assassination)"));

  // Unticking removes only that topic, and the remaining entry keeps its place.
  dom.click(control("comfort-Graphic violence"));
  EXPECT_EQ(meta().table_comfort, std::vector<std::string>{"Wetwork (assassination)"});
  EXPECT_FALSE(ticked("Graphic violence"));
  EXPECT_TRUE(ticked("Wetwork (assassination)"));
}

TEST_F(RoleHistoryPage, ATopicThePageDoesNotOfferIsKeptAndNotShown) {
  CharacterState record;
  // One topic the page does not offer and one it does.
  record.meta.table_comfort = {"Cosmic horror", "Human trafficking"};
  open(record);
  EXPECT_EQ(dom.by_id("comfort-Cosmic horror"), kNoNode);
  // The unoffered topic adds no list item, so the count stays at the number of offered topics.
  EXPECT_EQ(dom.by_tag("li").size(), kTopics.size());

  dom.click(control("comfort-Drug use / addiction"));
  dom.click(control("comfort-Human trafficking"));
  // Trace: {Cosmic horror, Human trafficking}; ticking Drug use appends it, then unticking Human
  // trafficking removes it, leaving the unoffered topic first and untouched.
  EXPECT_EQ(meta().table_comfort,
            (std::vector<std::string>{"Cosmic horror", "Drug use / addiction"}));
}

TEST_F(RoleHistoryPage, ATopicHeldTwiceNeedsTwoChangesToClear) {
  CharacterState record;
  // The same offered topic twice, with an unoffered entry between the copies.
  record.meta.table_comfort = {"Personal loss / trauma", "Face", "Personal loss / trauma"};
  open(record);
  EXPECT_TRUE(ticked("Personal loss / trauma"));

  dom.click(control("comfort-Personal loss / trauma"));
  // One click removes only the first copy; the entry between the copies and the second copy stay
  // in order.
  EXPECT_EQ(meta().table_comfort, (std::vector<std::string>{"Face", "Personal loss / trauma"}));
  EXPECT_TRUE(ticked("Personal loss / trauma")) << "one copy is still held";

  dom.click(control("comfort-Personal loss / trauma"));
  EXPECT_EQ(meta().table_comfort, std::vector<std::string>{"Face"});
  // The second click removes the remaining copy, and only then is the box clear.
  EXPECT_FALSE(ticked("Personal loss / trauma"));
}

TEST_F(RoleHistoryPage, LeavesTheRestOfTheRecordAlone) {
  CharacterState record = filled_record();
  // Fields outside this page's part of the record are set, so the final comparison can show they
  // survive the edits.
  record.priorities.metatype = PriorityRank::B;
  record.karma.karma_to_nuyen = 3;
  record.nuyen = {56000, 1200};
  open(record);
  dom.type(control("char-name"), "Other");
  dom.choose(control("char-metatype"), "elf");
  dom.click(control("comfort-Human trafficking"));
  CharacterState expected = record;
  expected.meta.name = "Other";
  expected.meta.metatype = MetatypeId::Elf;
  // Appended at the end, since ticking adds after the topics already held.
  expected.meta.table_comfort.push_back("Human trafficking");
  // The whole record is compared, so any change beyond these three members fails.
  EXPECT_EQ(character_store().value(), expected);
}

// The page as a pure view: it shows the record part it is given, not the page's store, and its
// controls apply their operations to the store it is given.
TEST(RoleHistoryView, ShowsTheGivenRecordAndEditsTheGivenStore) {
  struct Case {
    const char* what;
    CharacterState record;
  };
  const Case cases[] = {{"a new record", {}}, {"a filled record", filled_record()}};
  for (const Case& c : cases) {
    MemoryDom dom;
    Renderer renderer(dom);
    // A local store, separate from the one character_store() returns.
    CharacterStore store;
    store.replace_character(c.record);
    // The view gets the record's meta to show and the store that its controls edit.
    renderer.render(dom.body(), role_history_view(c.record.meta, store));
    EXPECT_EQ(dom.read_value(dom.by_id("char-name")), c.record.meta.name) << c.what;
    EXPECT_EQ(dom.read_value(dom.by_id("char-background")), c.record.meta.history.background)
        << c.what;
    // Only the filled record holds Graphic violence, and only the filled record has any topics, so
    // the box is checked exactly when the list is non-empty.
    EXPECT_EQ(dom.read_checked(dom.by_id("comfort-Graphic violence")),
              !c.record.meta.table_comfort.empty())
        << c.what;
    dom.type(dom.by_id("char-gender"), "male");
    EXPECT_EQ(store.value().meta.gender, "male") << c.what;
    // The shared store stays empty, so the edit went only to the store the view was given.
    EXPECT_EQ(character_store().value(), CharacterState{}) << c.what;
    renderer.unmount();
  }
}

}  // namespace
}  // namespace mg::ui
