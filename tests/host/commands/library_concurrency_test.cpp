// Index changes and listings running at the same time on many threads.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "host/library/character_summary.h"
#include "tests/host/library/library_fixture.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

// Fifty saves and fifty listings start together behind a countdown. The test then checks four
// things: every save answered "null", every listing parsed with no repeated id, and at the end
// both the index and the characters folder hold exactly fifty distinct entries.
TEST_F(LibraryTest, FiftySavesAndFiftyListingsAtOnceAllSucceedAndEveryListingParses) {
  constexpr int kSaves = 50;
  constexpr int kListings = 50;
  // This counts the threads that have not yet reached the start line. Each thread decrements it
  // once and then spins until it reaches zero, so no thread starts its command until all hundred
  // threads exist.
  std::atomic<int> waiting{kSaves + kListings};
  std::vector<std::string> save_answers(kSaves);
  std::vector<std::string> listings(kListings);
  std::vector<std::thread> threads;
  // The yield keeps the hundred spinning threads from starving the ones that have not yet
  // decremented the counter.
  const auto start_together = [&] {
    waiting.fetch_sub(1);
    while (waiting.load() > 0) std::this_thread::yield();
  };
  for (int i = 0; i < kSaves; ++i) {
    threads.emplace_back([&, i] {
      start_together();
      // Ids run from "c0" to "c49", so each save adds a distinct entry and fifty are expected at
      // the end.
      save_answers[i] = answer_text(save(json{{"n", i}}, summary_of("c" + std::to_string(i))));
    });
  }
  for (int i = 0; i < kListings; ++i) {
    threads.emplace_back([&, i] {
      start_together();
      listings[i] = answer_text(list());
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (const std::string& answer : save_answers) EXPECT_EQ(answer, "null");
  for (const std::string& listing : listings) {
    // A listing taken part way through may hold any number of the saves, so only its parsing and
    // the uniqueness of its ids are checked, not its size.
    const auto entries = read_summary_list(listing);
    ASSERT_TRUE(entries.ok()) << listing;
    std::set<std::string> ids;
    for (const CharacterSummary& entry : *entries) ids.insert(entry.id);
    EXPECT_EQ(ids.size(), entries->size()) << "an entry was listed twice: " << listing;
  }
  const auto final_list = read_summary_list(read_file(index));
  ASSERT_TRUE(final_list.ok()) << final_list.error();
  std::set<std::string> ids;
  for (const CharacterSummary& entry : *final_list) ids.insert(entry.id);
  EXPECT_EQ(final_list->size(), static_cast<std::size_t>(kSaves));
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kSaves));
  // The characters folder must hold one entry per save, matching the index count.
  EXPECT_EQ(tree(dir / "characters").size(), static_cast<std::size_t>(kSaves));
}

// Thirty "old" characters are deleted while thirty "new" ones are saved, all at once. Afterwards
// the index must name exactly the new ids, so no save or delete may have overwritten another's
// update of the index.
TEST_F(LibraryTest, OverlappingSavesAndDeletesLoseNoChange) {
  constexpr int kEach = 30;
  for (int i = 0; i < kEach; ++i) {
    ASSERT_TRUE(save(json::object(), summary_of("old" + std::to_string(i))).ok());
  }
  std::vector<std::thread> threads;
  for (int i = 0; i < kEach; ++i) {
    // Each pass starts two threads, a remove and a save, with no start barrier, so they interleave
    // in whatever order the scheduler picks.
    threads.emplace_back([this, i] { EXPECT_TRUE(remove("old" + std::to_string(i)).ok()); });
    threads.emplace_back([this, i] {
      EXPECT_TRUE(save(json::object(), summary_of("new" + std::to_string(i))).ok());
    });
  }
  for (std::thread& thread : threads) thread.join();

  const auto final_list = read_summary_list(read_file(index));
  ASSERT_TRUE(final_list.ok()) << final_list.error();
  std::set<std::string> ids;
  for (const CharacterSummary& entry : *final_list) ids.insert(entry.id);
  std::set<std::string> expected;
  for (int i = 0; i < kEach; ++i) expected.insert("new" + std::to_string(i));
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(final_list->size(), static_cast<std::size_t>(kEach));
}

}  // namespace
}  // namespace mg::host::testing
