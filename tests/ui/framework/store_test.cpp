#include "framework/store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mg::ui {
namespace {

TEST(Store, NotifiesOncePerRealChangeAndNeverForAnEqualValue) {
  Store<int> store(1);
  int calls = 0;
  auto subscription = store.subscribe([&] { ++calls; });

  EXPECT_FALSE(store.update([](int& v) { v = 1; }));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(store.update([](int& v) { v = 2; }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(store.replace(2));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(store.value(), 2);
}

TEST(Store, KeepsTheOldSnapshotAliveForItsHolders) {
  Store<std::vector<int>> store({1, 2});
  const auto before = store.get();
  ASSERT_TRUE(store.update([](std::vector<int>& v) { v.push_back(3); }));
  EXPECT_EQ(*before, (std::vector<int>{1, 2}));
  EXPECT_EQ(store.value(), (std::vector<int>{1, 2, 3}));
}

TEST(Store, ListenersMayUnsubscribeOthersAndSubscribeDuringNotification) {
  Store<int> store(0);
  int first_calls = 0, second_calls = 0, late_calls = 0;
  std::optional<Store<int>::Subscription> second;
  std::optional<Store<int>::Subscription> late;
  auto first = store.subscribe([&] {
    ++first_calls;
    second.reset();  // removed before its turn in this very notification
    if (!late) late = store.subscribe([&] { ++late_calls; });
  });
  second = store.subscribe([&] { ++second_calls; });

  ASSERT_TRUE(store.replace(1));
  EXPECT_EQ(first_calls, 1);
  EXPECT_EQ(second_calls, 0);
  EXPECT_EQ(late_calls, 0);  // joined after the snapshot was taken

  ASSERT_TRUE(store.replace(2));
  EXPECT_EQ(first_calls, 2);
  EXPECT_EQ(late_calls, 1);
}

TEST(Store, AResetSubscriptionHearsNothing) {
  Store<int> store(0);
  int calls = 0;
  auto subscription = store.subscribe([&] { ++calls; });
  subscription.reset();
  ASSERT_TRUE(store.replace(5));
  EXPECT_EQ(calls, 0);
}


// Changes that say whether they changed anything: in place while nobody holds a snapshot,
// on a copy otherwise, and heard of only when they report a change.
struct ReportedChange {
  const char* what;
  bool hold_snapshot;
  bool reports_change;
  std::vector<int> expected;
  bool expect_in_place;
};

TEST(Store, AChangeThatReportsItselfWorksInPlaceOnlyWhileNoSnapshotIsHeld) {
  const ReportedChange cases[] = {
      {"alone, changed", false, true, {1, 2, 3}, true},
      {"alone, unchanged", false, false, {1, 2}, true},
      {"snapshot held, changed", true, true, {1, 2, 3}, false},
      {"snapshot held, unchanged", true, false, {1, 2}, true},
  };
  for (const ReportedChange& c : cases) {
    SCOPED_TRACE(c.what);
    Store<std::vector<int>> store({1, 2});
    int calls = 0;
    auto subscription = store.subscribe([&] { ++calls; });
    std::shared_ptr<const std::vector<int>> snapshot;
    if (c.hold_snapshot) snapshot = store.get();
    const std::vector<int>* const before = &store.value();

    const bool changed = store.update([&](std::vector<int>& v) {
      if (!c.reports_change) return false;
      v.push_back(3);
      return true;
    });

    EXPECT_EQ(changed, c.reports_change);
    EXPECT_EQ(calls, c.reports_change ? 1 : 0);
    EXPECT_EQ(store.value(), c.expected);
    EXPECT_EQ(&store.value() == before, c.expect_in_place);
    if (snapshot) EXPECT_EQ(*snapshot, (std::vector<int>{1, 2}));
  }
}

TEST(Store, ListenersSeeTheValueAChangeLeftInPlace) {
  Store<std::string> store("a");
  std::vector<std::string> seen;
  auto subscription = store.subscribe([&] { seen.push_back(store.value()); });
  store.update([](std::string& v) {
    v += "b";
    return true;
  });
  store.update([](std::string& v) { v += "c"; });
  EXPECT_EQ(seen, (std::vector<std::string>{"ab", "abc"}));
}

}  // namespace
}  // namespace mg::ui
