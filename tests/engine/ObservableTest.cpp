/*
 * Pushes values through operator chains and checks what reaches the subscriber. Each value runs
 * through the whole chain inside the call that emits it, so the results can be compared straight
 * afterwards. The token returned by a subscription is what cuts the chain off from its source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace {

using eng::Disposable;
using eng::Subject;

TEST(ObservableTest, WhereAndSelectFilterAndMapInOrder) {
  Subject<int> subject;
  std::vector<std::string> seen;
  Disposable token = subject.AsObservable()
                         .Where([](int v) { return v % 2 == 0; })
                         .Select([](int v) { return "#" + std::to_string(v * 10); })
                         .Subscribe([&](const std::string& s) { seen.push_back(s); });
  for (int v : {1, 2, 3, 4}) subject.OnNext(v);
  EXPECT_EQ(seen, (std::vector<std::string>{"#20", "#40"}));
}

TEST(ObservableTest, DistinctUntilChangedDropsRepeatsPerSubscription) {
  Subject<int> subject;
  std::vector<int> first, second;
  auto distinct = subject.AsObservable().DistinctUntilChanged();
  Disposable a = distinct.Subscribe([&](int v) { first.push_back(v); });
  for (int v : {1, 1, 2, 2, 1}) subject.OnNext(v);
  Disposable b = distinct.Subscribe([&](int v) { second.push_back(v); });  // starts afresh
  // The first subscription last passed on a 1 and drops this one; the second has nothing to
  // compare with yet and lets it through.
  subject.OnNext(1);
  EXPECT_EQ(first, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(second, std::vector<int>{1});
}

TEST(ObservableTest, DisposingAChainUnsubscribesFromItsSource) {
  eng::ReactiveProperty<int> level(1);
  int calls = 0;
  Disposable token = level.AsObservable().Select([](int v) { return v > 5; }).DistinctUntilChanged().Subscribe([&](bool) {
    ++calls;
  });
  EXPECT_TRUE(level.HasObservers());
  token.Dispose();
  EXPECT_FALSE(level.HasObservers());
  // 9 would change the mapped value from false to true, so it would reach the counter if the chain
  // were still attached.
  level.SetValue(9);
  EXPECT_EQ(calls, 1);  // only the value delivered on subscribe
}

}  // namespace
