/*
 * A Store holds one value and reports whether an update or replace really changed it; listeners
 * are called only for a real change. get hands out a snapshot that keeps its old contents after
 * later updates. A notification calls the listeners present when it starts, skipping any removed
 * during it. A listener added during a notification is first called on the next change.
 */
#include "framework/store.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace mg::ui {
namespace {

TEST(Store, NotifiesOncePerRealChangeAndNeverForAnEqualValue) {
  Store<int> store(1);
  int calls = 0;
  auto subscription = store.subscribe([&] { ++calls; });

  // Setting 1 over 1 leaves the value equal, so update returns false and no listener is called.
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

// Trace: on replace(1), first runs, removes second before its turn and subscribes late, which is
// not called this time. On replace(2), first and late both run.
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

}  // namespace
}  // namespace mg::ui
