/*
 * Checks when a ReactiveProperty calls its subscribers: once on Subscribe with the current value,
 * then on each change, and on a forced notify even without one. Subscribe returns a Disposable
 * token, and disposing it ends the subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"

namespace {

using eng::Disposable;
using eng::ReactiveProperty;

TEST(ReactivePropertyTest, SubscribeDeliversTheCurrentValueThenOnlyChangesInOrder) {
  ReactiveProperty<int> level(3);
  std::vector<int> seen;
  Disposable token = level.Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<int>{3});
  // Of the four values set here, the first 3 and the second 4 equal the current value and reach
  // nobody.
  level.SetValue(3);
  level.SetValue(4);
  level.SetValue(4);
  level.SetValue(2);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 2}));
  EXPECT_EQ(level.value(), 2);
}

TEST(ReactivePropertyTest, ForcedNotifySendsAnUnchangedValue) {
  ReactiveProperty<std::string> name("kim");
  int calls = 0;
  Disposable token = name.Subscribe([&](const std::string&) { ++calls; });
  name.SetValueAndForceNotify("kim");
  // One call comes from Subscribe and one from the forced notify.
  EXPECT_EQ(calls, 2);
}

TEST(ReactivePropertyTest, SubscriberThatSetsTheValueLeavesEveryoneOnTheCurrentValue) {
  ReactiveProperty<int> coins(0);
  std::vector<std::string> calls;
  // Clamps to 100: the view must see each value in the order it was set and end on the current one.
  Disposable clamp = coins.Subscribe([&](int v) {
    // This sets the value while view has not yet heard of 150. Delivering the nested change at
    // once would show view 100 before 150.
    if (v > 100) coins.SetValue(100);
  });
  Disposable view = coins.Subscribe([&](int v) { calls.push_back(std::to_string(v)); });
  coins.SetValue(150);
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "150", "100"}));
  EXPECT_EQ(coins.value(), 100);
}

TEST(ReactivePropertyTest, DisposedSubscriberHearsNothingMore) {
  ReactiveProperty<int> needles(1);
  std::vector<int> seen;
  Disposable token = needles.Subscribe([&](int v) { seen.push_back(v); });
  token.Dispose();
  needles.SetValue(2);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_FALSE(needles.HasObservers());
}

}  // namespace
