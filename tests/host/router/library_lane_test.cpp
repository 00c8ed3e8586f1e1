// The library commands sent as the page sends them, one after the other without waiting for
// the answers, through the router to the real library on disk: each takes effect whole and in
// the order sent.

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "host/router/router.h"
#include "router_fixture.h"
#include "tests/host/library/library_fixture.h"

namespace mg::host::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Stands for a dialog that stays open until the test closes it.
class WaitingDialogs : public DialogService {
 public:
  // Only the first call sets the promise, because setting it twice would throw; the test and the
  // destructor may both call this.
  void close() {
    if (!closed_once_.exchange(true)) close_.set_value();
  }

  // Each dialog blocks on the shared future until `close()` and then returns an empty choice, so
  // the command that asked finishes with no file picked.
  Result<std::optional<fs::path>> pick_file(const std::vector<FileFilter>&) override {
    closed.wait();
    return std::optional<fs::path>();
  }
  Result<std::optional<fs::path>> save_file(const std::vector<FileFilter>&,
                                            const std::string&) override {
    closed.wait();
    return std::optional<fs::path>();
  }
  Result<bool> confirm(const Question&) override {
    closed.wait();
    return false;
  }

 private:
  // The promise must be declared before `closed`, because members are initialised in declaration
  // order and `closed` takes its future from it.
  std::promise<void> close_;
  std::atomic<bool> closed_once_ = false;
  std::shared_future<void> closed = close_.get_future().share();
};

class LibraryLane : public LibraryTest {
 protected:
  // The body runs before any member is destroyed, so tasks still blocked in a dialog can return
  // before the pools below are torn down.
  ~LibraryLane() override { dialogs.close(); }

  // A name the router does not know fails the expectation and yields an empty future.
  std::future<Answer> send(std::string command, std::string arguments) {
    auto answer = testing_router::send(setup, std::move(command), std::move(arguments));
    EXPECT_TRUE(answer.has_value());
    return answer ? std::move(*answer) : std::future<Answer>();
  }

  // The `name` argument lets a test tell saves of one id apart in the listing; the other summary
  // members stay fixed.
  std::future<Answer> send_save(const std::string& id, const json& character,
                                const std::string& name = "Kes") {
    const json summary = {{"id", id},
                          {"name", name},
                          {"metatype", "Elf"},
                          {"archetype", "Face"},
                          {"last_modified", ""},
                          {"file_path", ""}};
    return send("save_character", json{{"character", character}, {"summary", summary}}.dump());
  }

  std::future<Answer> send_delete(const std::string& id) {
    return send("delete_character", json{{"id", id}}.dump());
  }

  // After 30 seconds this records a failure, but `get()` still blocks until the answer comes.
  static Answer wait(std::future<Answer>& answer) {
    EXPECT_EQ(answer.wait_for(30s), std::future_status::ready);
    return answer.get();
  }

  // The ids of the index, in stored order.
  std::vector<std::string> index_ids() {
    // The listing goes through the router like the saves and deletes, so it sees the index only
    // after every library call sent before it.
    auto listed = send("list_characters", "{}");
    const Answer answer = wait(listed);
    EXPECT_TRUE(answer.ok) << answer.text;
    std::vector<std::string> ids;
    for (const json& entry : json::parse(answer.text)) ids.push_back(entry.at("id"));
    return ids;
  }

  WaitingDialogs dialogs;
  AppHandle handle{app.paths, dialogs, app.opener};
  // The pools end first: their tasks use everything above.
  WorkerPool pool{2, 8};
  WorkerPool lane{1, 1};
  // The real command table is used, so library commands act on the files under `app.paths` through
  // `handle`.
  RouterSetup setup{command_table(), handle, pool, lane};
};

TEST_F(LibraryLane, ASaveAndADeleteSentTogetherLeaveFileAndEntryInAgreement) {
  // Round 0 saves then deletes, leaving no file and an empty index. Round 1 deletes then saves,
  // leaving the file and the index `{"a"}`. A hundred rounds give any reordering many chances to
  // show.
  for (int round = 0; round < 100; ++round) {
    // Even rounds delete what they save; odd rounds save what they delete.
    const bool saved_last = round % 2 == 1;
    auto first = saved_last ? send_delete("a") : send_save("a", json{{"round", round}});
    auto second = saved_last ? send_save("a", json{{"round", round}}) : send_delete("a");
    // Sent first, the delete finds nothing yet and answers null; the folder tells the order.
    EXPECT_TRUE(wait(first).ok) << round;
    EXPECT_TRUE(wait(second).ok) << round;
    // The folder and the index are read only after both answers, so they show the final state of
    // the pair.
    const bool has_file = fs::exists(character_file("a"));
    const auto ids = index_ids();
    EXPECT_EQ(has_file, saved_last) << round;
    EXPECT_EQ(ids, saved_last ? std::vector<std::string>{"a"} : std::vector<std::string>{})
        << round;
  }
}

// Each save's text is 100 characters longer than the one before. The last is 10,000 characters
// ending in `'v'`, so an earlier save applied last, or a write cut short, would not match
// `content`.
TEST_F(LibraryLane, OfManySavesOfOneCharacterInFlightTheLastSentWins) {
  std::vector<std::future<Answer>> saves;
  std::string content;
  for (int i = 0; i < 100; ++i) {
    content += std::string(100, static_cast<char>('a' + i % 26));
    saves.push_back(send_save("a", json{{"text", content}}, "name " + std::to_string(i)));
  }
  for (auto& save : saves) EXPECT_TRUE(wait(save).ok);
  auto loaded = send("load_character", R"({"id":"a"})");
  const Answer answer = wait(loaded);
  ASSERT_TRUE(answer.ok) << answer.text;
  EXPECT_EQ(json::parse(answer.text), (json{{"text", content}}));
  auto listed = send("list_characters", "{}");
  const json listing = json::parse(wait(listed).text);
  ASSERT_EQ(listing.size(), 1u);
  EXPECT_EQ(listing[0].at("name"), "name 99");
}

// The listing and the load are sent before the save's answer is awaited. They can hold the save
// only if the router runs them after it.
TEST_F(LibraryLane, AListingSentRightAfterASaveHoldsIt) {
  for (int i = 0; i < 30; ++i) {
    const std::string id = "c" + std::to_string(i);
    auto save = send_save(id, json{{"n", i}});
    auto listed = send("list_characters", "{}");
    auto loaded = send("load_character", json{{"id", id}}.dump());
    const Answer listing = wait(listed);
    ASSERT_TRUE(listing.ok) << listing.text;
    EXPECT_NE(listing.text.find("\"id\":\"" + id + "\""), std::string::npos) << listing.text;
    const Answer load = wait(loaded);
    EXPECT_EQ(load.text, json({{"n", i}}).dump()) << id;
    EXPECT_TRUE(wait(save).ok);
  }
}

// Import and export stay blocked in their dialogs while the save runs and the index already holds
// "a". Closing the dialogs then lets them answer "null". The Foundry export is only awaited, so
// the test does not end with it in flight.
TEST_F(LibraryLane, AFileDialogThatWaitsForTheUserHoldsNoLibraryCallUp) {
  auto import = send("import_character_file", "{}");
  auto exported = send("export_character_file", R"({"character":{},"defaultName":"Kes"})");
  auto foundry = send("export_foundry_json", R"({"character":{},"gameData":{},"defaultName":"K"})");
  auto save = send_save("a", json{{"n", 1}});
  EXPECT_TRUE(wait(save).ok);
  EXPECT_EQ(index_ids(), std::vector<std::string>{"a"});
  EXPECT_EQ(import.wait_for(0s), std::future_status::timeout);
  EXPECT_EQ(exported.wait_for(0s), std::future_status::timeout);
  dialogs.close();
  EXPECT_EQ(wait(import).text, "null");
  EXPECT_EQ(wait(exported).text, "null");
  wait(foundry);
}

}  // namespace
}  // namespace mg::host::testing
