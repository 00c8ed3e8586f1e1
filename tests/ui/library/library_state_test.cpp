// The library store's three operations and when it tells its subscribers.

#include "src/store/library/library_state.h"

#include <gtest/gtest.h>

namespace mg::ui {
namespace {

CharacterSummary summary(std::uint8_t tag, std::string name) {
  CharacterSummary s;
  s.id.bytes[15] = tag;
  s.name = std::move(name);
  s.metatype = "Human";
  return s;
}

std::vector<std::string> names(const LibraryStore& store) {
  std::vector<std::string> out;
  for (const CharacterSummary& s : store.value().summaries) out.push_back(s.name);
  return out;
}

class Library : public testing::Test {
 protected:
  LibraryStore store;
  int notified = 0;
  Store<LibraryState>::Subscription subscription = store.subscribe([this] { ++notified; });
};

TEST_F(Library, StartsEmpty) { EXPECT_TRUE(store.value().summaries.empty()); }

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

TEST_F(Library, AddAppendsAtTheEnd) {
  store.set_summaries({summary(1, "a")});
  store.add_summary(summary(2, "b"));
  store.add_summary(summary(1, "a again"));
  EXPECT_EQ(names(store), (std::vector<std::string>{"a", "b", "a again"}));
  EXPECT_EQ(notified, 3);
}

TEST_F(Library, RemoveDropsEveryEntryWithTheIdAndKeepsTheOrder) {
  store.set_summaries({summary(1, "a"), summary(2, "b"), summary(1, "a twice"), summary(3, "c")});
  store.remove_summary(summary(1, "").id);
  EXPECT_EQ(names(store), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(notified, 2);

  store.remove_summary(summary(9, "").id);
  EXPECT_EQ(names(store), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(notified, 2) << "removing an absent id is no change";
}

}  // namespace
}  // namespace mg::ui
