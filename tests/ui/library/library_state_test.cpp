// The library store's three operations and when it tells its subscribers.

#include "src/library/library_state.h"

#include <gtest/gtest.h>

namespace mg::ui {
namespace {

// Only the last id byte is set, so two summaries with the same tag have equal ids, whatever their
// names.
CharacterSummary summary(std::uint8_t tag, std::string name) {
  CharacterSummary s;
  s.id.bytes[15] = tag;
  s.name = std::move(name);
  s.metatype = "Human";
  return s;
}

// The store holds shared pointers to entries, so each one is dereferenced to read its name.
std::vector<std::string> names(const LibraryStore& store) {
  std::vector<std::string> out;
  for (const SharedSummary& s : store.value().summaries) out.push_back(s->name);
  return out;
}

class Library : public testing::Test {
 protected:
  LibraryStore store;
  int notified = 0;
  // Declared after store, so it is initialised after it. Each notification adds one, and the
  // subscription lives as long as the fixture.
  Store<LibraryState>::Subscription subscription = store.subscribe([this] { ++notified; });
};

TEST_F(Library, StartsEmpty) { EXPECT_TRUE(store.value().summaries.empty()); }

// An equal list leaves the count unchanged. A difference in one field of one entry, or emptying
// the list, adds one notification.
TEST_F(Library, SetReplacesTheListAndTellsOnlyOfARealChange) {
  store.set_summaries({summary(1, "a"), summary(2, "b")});
  EXPECT_EQ(names(store), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(notified, 1);

  store.set_summaries({summary(1, "a"), summary(2, "b")});
  EXPECT_EQ(notified, 1) << "an equal list is no change";

  CharacterSummary saved = summary(2, "b");
  saved.last_modified = "2026-12-15T21:30:00.000Z";
  store.set_summaries({summary(1, "a"), saved});
  EXPECT_EQ(notified, 2) << "one field of one entry differs";

  store.set_summaries({});
  EXPECT_TRUE(store.value().summaries.empty());
  EXPECT_EQ(notified, 3);
}

// An entry the new listing repeats keeps its object, wherever it now stands; a changed one is
// new. A listing that repeats every entry is no change at all.
TEST_F(Library, AListingKeepsTheObjectOfEveryEntryItRepeats) {
  store.set_summaries({summary(1, "a"), summary(2, "b"), summary(3, "c")});
  const std::vector<SharedSummary> held = store.value().summaries;

  CharacterSummary saved = summary(2, "b");
  saved.last_modified = "2026-12-15T21:30:00.000Z";
  store.set_summaries({summary(1, "a"), saved, summary(3, "c")});
  std::vector<SharedSummary> now = store.value().summaries;
  // SharedSummary compares by pointer here, so equality means the very same object was kept.
  EXPECT_EQ(now[0], held[0]);
  EXPECT_NE(now[1], held[1]);
  EXPECT_EQ(*now[1], saved);
  EXPECT_EQ(now[2], held[2]);
  EXPECT_EQ(notified, 2);

  // Moved to the front, with a new entry before the others and a duplicated id.
  store.set_summaries({summary(3, "c"), summary(4, "d"), summary(1, "a"), summary(1, "a")});
  const std::vector<SharedSummary>& moved = store.value().summaries;
  EXPECT_EQ(moved[0], now[2]);
  EXPECT_EQ(*moved[1], summary(4, "d"));
  EXPECT_EQ(moved[2], now[0]);
  EXPECT_EQ(moved[3], now[0]);
  EXPECT_EQ(notified, 3);

  now = store.value().summaries;
  store.set_summaries({summary(3, "c"), summary(4, "d"), summary(1, "a"), summary(1, "a")});
  // Repeating the same listing keeps every pointer and sends no notification.
  EXPECT_EQ(store.value().summaries, now);
  EXPECT_EQ(notified, 3) << "the same listing again is no change";
}

TEST_F(Library, AddAppendsAtTheEnd) {
  store.set_summaries({summary(1, "a")});
  store.add_summary(summary(2, "b"));
  // Adding does not check ids: a second entry with id 1 is appended, and each add notifies.
  store.add_summary(summary(1, "a again"));
  EXPECT_EQ(names(store), (std::vector<std::string>{"a", "b", "a again"}));
  EXPECT_EQ(notified, 3);
}

TEST_F(Library, RemoveDropsEveryEntryWithTheIdAndKeepsTheOrder) {
  store.set_summaries({summary(1, "a"), summary(2, "b"), summary(1, "a twice"), summary(3, "c")});
  // Both entries with id 1 go in one call, which notifies once. An absent id changes nothing and
  // sends nothing.
  store.remove_summary(summary(1, "").id);
  EXPECT_EQ(names(store), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(notified, 2);

  store.remove_summary(summary(9, "").id);
  EXPECT_EQ(names(store), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(notified, 2) << "removing an absent id is no change";
}

TEST_F(Library, ANewListingClearsOnlyTheListingFailure) {
  store.fail_listing("The library could not be read: gone");
  store.set_create_error("create failed");
  store.set_import_error("import failed");
  store.set_card_error(summary(1, "").id, "open failed");
  notified = 0;

  // Only listing_error is cleared. The create, import and card errors survive the new listing, all
  // with one notification.
  store.set_summaries({summary(1, "a")});
  EXPECT_EQ(names(store), std::vector<std::string>{"a"});
  EXPECT_EQ(store.value().listing_error, "");
  EXPECT_EQ(store.value().create_error, "create failed");
  EXPECT_EQ(store.value().import_error, "import failed");
  // Card errors are keyed by the id's formatted text, not by the Uuid itself.
  EXPECT_EQ(store.value().card_errors,
            (std::map<std::string, std::string>{{format_uuid(summary(1, "").id), "open failed"}}));
  EXPECT_EQ(notified, 1);
}

// The steps run one after another on the same store, so each step's expected state and count
// include every step before it.
TEST_F(Library, FailuresTellOnlyOfARealChange) {
  const Uuid first = summary(1, "").id;
  const Uuid second = summary(2, "").id;
  struct Step {
    const char* name;
    void (*change)(LibraryStore&, const Uuid&, const Uuid&);
    std::map<std::string, std::string> card_errors;
    int notified;  // counted from the start
  };
  const Step steps[] = {
      {"clearing a card with no failure",
       [](LibraryStore& s, const Uuid& a, const Uuid&) { s.set_card_error(a, ""); },
       {},
       0},
      {"clearing all with none shown",
       [](LibraryStore& s, const Uuid&, const Uuid&) { s.clear_action_errors(); },
       {},
       0},
      {"a card's failure",
       [](LibraryStore& s, const Uuid& a, const Uuid&) { s.set_card_error(a, "open failed"); },
       {{format_uuid(first), "open failed"}},
       1},
      {"the same failure again",
       [](LibraryStore& s, const Uuid& a, const Uuid&) { s.set_card_error(a, "open failed"); },
       {{format_uuid(first), "open failed"}},
       1},
      {"clearing another card",
       [](LibraryStore& s, const Uuid&, const Uuid& b) { s.set_card_error(b, ""); },
       {{format_uuid(first), "open failed"}},
       1},
      {"clearing the card",
       [](LibraryStore& s, const Uuid& a, const Uuid&) { s.set_card_error(a, ""); },
       {},
       2},
      {"an import failure cleared with the rest",
       [](LibraryStore& s, const Uuid&, const Uuid&) {
         // Setting the import error notifies (3), and clearing it with the others notifies again
         // (4).
         s.set_import_error("import failed");
         s.clear_action_errors();
       },
       {},
       4},
  };
  for (const Step& step : steps) {
    step.change(store, first, second);
    EXPECT_EQ(store.value().card_errors, step.card_errors) << step.name;
    EXPECT_EQ(store.value().import_error, "") << step.name;
    EXPECT_EQ(notified, step.notified) << step.name;
  }
}

}  // namespace
}  // namespace mg::ui
