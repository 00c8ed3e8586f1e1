// The order the page gets the user's input in: sequences of events, page reports and time, and
// the order the events reach the page.
#include "host/shell/gtk/input_order.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg::host::shell {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kBound{1000};
constexpr std::chrono::milliseconds kIdleBound{3000};

// One step of a sequence. Events are named by their first letter: 'k' a key press, 'c' a click
// (button press or release), 'o' other input; "seen 3" is the page's report of three keys,
// "at 500" moves the clock to 500 ms (noting "ask" when a check of the page is due then),
// "answer 2" is the page's answer to a check with its count ("answer" when it has no key
// counter; "ask" is noted when it is to be asked again), "load" is a new page, and "settled?" notes
// "settled" when the page has everything.
std::vector<std::string> run(const std::vector<std::string>& steps) {
  std::vector<std::string> delivered;
  InputOrder<std::string> order(kBound, kIdleBound,
                                [&](std::string event) { delivered.push_back(event); });
  Clock::time_point now{};
  for (const std::string& step : steps) {
    if (step.starts_with("seen ")) {
      order.keys_seen(std::stoull(step.substr(5)), now);
    } else if (step.starts_with("at ")) {
      now = Clock::time_point{} + std::chrono::milliseconds(std::stoll(step.substr(3)));
      const auto due = order.check_due(false);
      if (due && now >= *due) delivered.push_back("ask");
    } else if (step.starts_with("answer")) {
      std::optional<std::uint64_t> count;
      if (step.size() > 7) count = std::stoull(step.substr(7));
      if (order.page_answered(count, now)) delivered.push_back("ask");
    } else if (step == "load") {
      order.restart(now);
    } else if (step == "settled?") {
      if (order.settled()) delivered.push_back("settled");
    } else {
      const InputKind kind = step[0] == 'k'   ? InputKind::key_press
                             : step[0] == 'c' ? InputKind::button
                                              : InputKind::other_input;
      if (order.admit(kind)) {
        delivered.push_back(step);
      } else {
        order.hold(step, kind, now);
      }
    }
  }
  return delivered;
}

struct Case {
  const char* what;
  std::vector<std::string> steps;
  std::vector<std::string> delivered;
};

TEST(InputOrderTest, EventsReachThePageInTheOrderTheyCame) {
  const Case cases[] = {
      {"a click with no key pending goes at once", {"c1", "o1", "c2"}, {"c1", "o1", "c2"}},
      {"a click after keys the page has seen goes at once",
       {"k1", "k2", "seen 2", "c1"},
       {"k1", "k2", "c1"}},
      {"a click waits for the keys before it", {"k1", "k2", "c1", "seen 1"}, {"k1", "k2"}},
      {"the waiting click goes once the last key is seen",
       {"k1", "k2", "c1", "seen 1", "seen 2"},
       {"k1", "k2", "c1"}},
      {"press, release and a double click wait and go in order",
       {"k1", "c-press", "c-release", "c-press", "c-double", "c-release", "seen 1"},
       {"k1", "c-press", "c-release", "c-press", "c-double", "c-release"}},
      {"keys and motion after a waiting click wait behind it",
       {"k1", "c1", "k2", "o1", "seen 1"},
       {"k1", "c1", "k2", "o1"}},
      {"a second click waits for the keys typed between the two",
       {"k1", "c1", "k2", "c2", "seen 1"},
       {"k1", "c1", "k2"}},
      {"and goes once those are seen too",
       {"k1", "c1", "k2", "c2", "seen 1", "seen 2"},
       {"k1", "c1", "k2", "c2"}},
      {"a key release or motion never waits by itself", {"k1", "o1", "o2"}, {"k1", "o1", "o2"}},
      {"a count lower than before changes nothing",
       {"k1", "k2", "seen 2", "k3", "c1", "seen 1"},
       {"k1", "k2", "k3"}},
      {"a count above the keys handed on does not pass a later click",
       {"k1", "seen 5", "k2", "c1"},
       {"k1", "k2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.steps), c.delivered) << c.what;
}

// No clock lets a click overtake keys that a running page still takes in: after the bound
// without a report the page is asked, and only a page without a key counter, or one that keeps
// answering for the idle bound while taking in no key, has its keys written off.
TEST(InputOrderTest, AClickWaitsForAPageThatWorksThroughItsKeysHoweverLong) {
  const Case cases[] = {
      {"the page is asked once it has reported nothing for the bound",
       {"k1", "c1", "at 999", "at 1000"},
       {"k1", "ask"}},
      {"a page that does not answer is waited for", {"k1", "c1", "at 60000"}, {"k1", "ask"}},
      {"a page taking half a minute a key loses none",
       {"k1", "k2", "c1", "at 1000", "at 30000", "seen 1", "at 60000", "seen 2"},
       {"k1", "k2", "ask", "ask", "ask", "c1"}},
      {"an answer with progress starts the bound anew",
       {"k1", "k2", "c1", "at 1000", "answer 1", "at 1999"},
       {"k1", "k2", "ask"}},
      {"an answer with every key lets the click go",
       {"k1", "k2", "c1", "at 1000", "answer 2"},
       {"k1", "k2", "ask", "c1"}},
      {"a page without a key counter owes nothing",
       {"k1", "c1", "k2", "o1", "at 1000", "answer"},
       {"k1", "ask", "c1", "k2", "o1"}},
      {"answers without progress ask again, a moment before the next key comes",
       {"k1", "k2", "c1", "at 1000", "answer 0", "answer 0", "at 3999", "answer 0", "seen 2"},
       {"k1", "k2", "ask", "ask", "ask", "ask", "ask", "c1"}},
      {"answers without progress for the idle bound write the keys off",
       {"k1", "c1", "k2", "at 1000", "answer 0", "at 4000", "answer 0"},
       {"k1", "ask", "ask", "ask", "c1", "k2"}},
      {"a report between the answers starts the idle bound anew",
       {"k1", "k2", "c1", "at 1000", "answer 0", "at 3000", "seen 1", "answer 1", "at 5999",
        "answer 1"},
       {"k1", "k2", "ask", "ask", "ask", "ask", "ask", "ask"}},
      {"a key written off no longer holds a later click",
       {"k1", "c1", "at 1000", "answer", "c2"},
       {"k1", "ask", "c1", "c2"}},
      {"the written-off key arriving late is not taken for a newer one",
       {"k1", "c1", "at 1000", "answer", "seen 1", "k2", "c2"},
       {"k1", "ask", "c1", "k2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.steps), c.delivered) << c.what;
}

TEST(InputOrderTest, ANewPageStartsItsCountAfreshAndWhatWaitedGoesOn) {
  const Case cases[] = {
      {"held events go on at a load", {"k1", "c1", "k2", "load"}, {"k1", "c1", "k2"}},
      {"the new page's count starts at zero",
       {"k1", "k2", "k3", "seen 3", "load", "k4", "c1", "seen 1"},
       {"k1", "k2", "k3", "k4", "c1"}},
      {"keys handed on to the old page are not owed by the new one",
       {"k1", "k2", "load", "c1"},
       {"k1", "k2", "c1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.steps), c.delivered) << c.what;
}

// What the window's close waits for: the page has every key, and nothing waits to go on.
TEST(InputOrderTest, ThePageHasEverythingOnceEveryKeyIsSeenAndNothingIsHeld) {
  const Case cases[] = {
      {"nothing typed", {"settled?"}, {"settled"}},
      {"a key on its way", {"k1", "k2", "seen 1", "settled?"}, {"k1", "k2"}},
      {"every key seen", {"k1", "k2", "seen 2", "settled?"}, {"k1", "k2", "settled"}},
      {"a click held behind a key", {"k1", "c1", "settled?"}, {"k1"}},
      {"a key handed on behind a click that went",
       {"k1", "c1", "k2", "seen 1", "settled?"},
       {"k1", "c1", "k2"}},
      {"and seen",
       {"k1", "c1", "k2", "seen 1", "seen 2", "settled?"},
       {"k1", "c1", "k2", "settled"}},
      {"keys written off by the page's answer",
       {"k1", "c1", "at 1000", "answer", "settled?"},
       {"k1", "ask", "c1", "settled"}},
      {"motion and key releases are never owed", {"o1", "o2", "settled?"}, {"o1", "o2", "settled"}},
      {"a new page owes nothing of the old one's", {"k1", "load", "settled?"}, {"k1", "settled"}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.steps), c.delivered) << c.what;
}

TEST(InputOrderTest, ACheckIsDueOnlyWhileSomethingWaitsForKeys) {
  InputOrder<int> order(kBound, kIdleBound, [](int) {});
  const Clock::time_point start{};
  EXPECT_FALSE(order.check_due(true));
  EXPECT_TRUE(order.admit(InputKind::key_press));
  EXPECT_FALSE(order.check_due(false)) << "a key owed with nothing waiting for it";
  EXPECT_EQ(order.check_due(true), Clock::time_point{} + kBound) << "a close waiting for it";
  EXPECT_FALSE(order.admit(InputKind::button));
  order.hold(1, InputKind::button, start + 10ms);
  EXPECT_EQ(order.check_due(false), start + 10ms + kBound);
  order.keys_seen(1, start + 50ms);
  EXPECT_FALSE(order.check_due(true));
}

}  // namespace
}  // namespace mg::host::shell
