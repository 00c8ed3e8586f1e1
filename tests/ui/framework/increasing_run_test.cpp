// The longest increasing run of old positions: its length is the most children that can stay.

#include "framework/increasing_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mg::ui {
namespace {

// A child that has no old position, so it can never be part of a run.
constexpr std::size_t kNew = kNoPosition;

struct RunCase {
  const char* name;
  std::vector<std::size_t> positions;
  std::vector<bool> marked;
};

// Where runs tie, these cases fix which one is marked. For {0,3,2,1,4}, the runs 0,3,4 and 0,2,4
// and 0,1,4 all have length three, and the expected result marks 0,1,4.
TEST(LongestIncreasingRun, MarksOneLongestStrictlyIncreasingRun) {
  const std::vector<RunCase> cases = {
      {"empty", {}, {}},
      {"in order", {0, 1, 2, 3}, {true, true, true, true}},
      {"reversed", {3, 2, 1, 0}, {false, false, false, true}},
      {"two swapped", {0, 3, 2, 1, 4}, {true, false, false, true, true}},
      {"last moved to front", {3, 0, 1, 2}, {false, true, true, true}},
      {"first moved to end", {1, 2, 3, 0}, {true, true, true, false}},
      {"new children are never marked", {kNew, 0, kNew, 1}, {false, true, false, true}},
      {"only new children", {kNew, kNew}, {false, false}},
      {"mixed", {4, kNew, 1, 0, 3}, {false, false, false, true, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(longest_increasing_run(c.positions), c.marked) << c.name;
  }
}

TEST(LongestIncreasingRun, AMarkedRunIsIncreasingAndAsLongAsAnyOther) {
  // Shuffled by a fixed rule: the run must rise and reach the length found by brute force.
  std::vector<std::size_t> positions;
  // Because 17 and 40 share no factor, i*17+5 mod 40 visits each of 0..39 exactly once, so the
  // input is a permutation with no repeats.
  for (std::size_t i = 0; i < 40; ++i) positions.push_back((i * 17 + 5) % 40);
  const std::vector<bool> marked = longest_increasing_run(positions);
  std::size_t length = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!marked[i]) continue;
    if (length > 0) {
      EXPECT_LT(last, positions[i]) << "at " << i;
    }
    last = positions[i];
    ++length;
  }
  // best[i] is the length of the longest increasing run ending at i, found by checking every
  // earlier j. This quadratic reference is the length the marked run must reach.
  std::vector<std::size_t> best(positions.size(), 1);
  std::size_t longest = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (positions[j] < positions[i]) best[i] = std::max(best[i], best[j] + 1);
    }
    longest = std::max(longest, best[i]);
  }
  EXPECT_EQ(length, longest);
}

}  // namespace
}  // namespace mg::ui
