// A process killed in the middle of saving never leaves a broken library: the index always
// parses and holds every save that had been answered.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "host/library/character_summary.h"
#include "tests/host/library/library_fixture.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

TEST_F(LibraryTest, KillingASavingProcessNeverBreaksTheIndexOrLosesAnAnsweredSave) {
  constexpr int kRounds = 30;
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  std::set<int> answered;
  int next = 0;

  for (int round = 0; round < kRounds; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves "c<next>", "c<next+1>", ... until killed, reporting each number once its save
      // has answered. The padding makes a kill likely to land in the middle of a write.
      ::close(pipe_ends[0]);
      for (int n = next;; ++n) {
        const std::string id = "c" + std::to_string(n);
        const json character = {{"id", id}, {"padding", std::string(16 * 1024, 'x')}};
        if (!save(character, summary_of(id)).ok()) ::_exit(1);
        if (::write(pipe_ends[1], &n, sizeof n) != sizeof n) ::_exit(1);
      }
    }
    ::close(pipe_ends[1]);
    // Once the child has answered its first save, it is killed at a random moment after.
    pollfd first_report{pipe_ends[0], POLLIN, 0};
    const bool reported = ::poll(&first_report, 1, 10000) == 1;
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself";
    ASSERT_TRUE(reported) << "round " << round << ": no save answered within 10 s";
    int n = 0;
    while (::read(pipe_ends[0], &n, sizeof n) == sizeof n) {
      answered.insert(n);
      next = n + 1;
    }
    ::close(pipe_ends[0]);
    // The save that was cut off may have reached the index; the next round starts after it.
    next += 1;

    if (!fs::exists(index)) {
      ASSERT_TRUE(answered.empty()) << "round " << round;
      continue;
    }
    const auto entries = read_summary_list(read_file(index));
    ASSERT_TRUE(entries.ok()) << "round " << round << ": " << entries.error();
    std::set<int> listed;
    for (const CharacterSummary& entry : *entries) listed.insert(std::stoi(entry.id.substr(1)));
    for (int saved : answered) {
      ASSERT_TRUE(listed.count(saved)) << "round " << round << ": c" << saved << " was lost";
    }
  }

  // Every character file is whole; what a kill left behind is a temporary file, never a
  // half-written one under a character's name.
  for (const auto& entry : fs::directory_iterator(dir / "characters")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".mgchar") {
      EXPECT_TRUE(json::accept(read_file(entry.path()))) << name;
    } else {
      EXPECT_EQ(entry.path().extension(), ".tmp") << name;
    }
  }

  // The next start (this process's first routine on the folder) leaves exactly the listed
  // characters' files: the save a kill cut off before its commit leaves no file behind.
  const auto listed = read_summary_list(answer_text(list()));
  ASSERT_TRUE(listed.ok()) << listed.error();
  std::vector<std::string> expected = {"library.json"};
  for (const CharacterSummary& entry : *listed)
    expected.push_back("characters/" + entry.id + ".mgchar");
  expected.push_back("characters");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(tree(dir), expected);
}

}  // namespace
}  // namespace mg::host::testing
