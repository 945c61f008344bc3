#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "support/Harness.h"

namespace {

using eng::Disposable;

TEST(DisposableTest, DisposesOnceWhetherDisposedTwiceOrDropped) {
  int calls = 0;
  {
    Disposable token([&] { ++calls; });
    EXPECT_FALSE(token.isDisposed());
    token.Dispose();
    token.Dispose();
    EXPECT_TRUE(token.isDisposed());
  }
  EXPECT_EQ(calls, 1);
  { Disposable dropped([&] { ++calls; }); }
  EXPECT_EQ(calls, 2);
}

TEST(DisposableTest, MovingHandsOverTheSubscription) {
  int first = 0, second = 0;
  Disposable a([&] { ++first; });
  Disposable b(std::move(a));
  a.Dispose();  // moved-from: holds nothing
  EXPECT_EQ(first, 0);
  b = Disposable([&] { ++second; });  // assigning ends what b held
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  b.Dispose();
  EXPECT_EQ(second, 1);
}

class Listener : public eng::Behaviour {};

TEST(DisposableAddToTest, SubscriptionEndsWhenTheOwnersObjectIsDestroyed) {
  eng::Subject<int> subject;
  std::vector<int> seen;
  test::Harness h;
  auto* object = eng::GameObject::Create("listener");
  auto* owner = object->AddComponent<Listener>();
  subject.Subscribe([&](int v) { seen.push_back(v); }).AddTo(owner);
  subject.OnNext(1);
  eng::Destroy(object);
  h.StepFrames(1);
  EXPECT_FALSE(subject.HasObservers());
  subject.OnNext(2);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(DisposableAddToTest, OwnerDestroyedAloneGetsNothingMoreAndIsLetGo) {
  eng::Subject<int> subject;
  std::vector<int> seen;
  test::Harness h;
  auto* object = eng::GameObject::Create("listener");
  auto* owner = object->AddComponent<Listener>();
  subject.Subscribe([&](int v) { seen.push_back(v); }).AddTo(owner);
  eng::Destroy(owner);
  h.StepFrames(1);     // the component is gone, its object stays
  subject.OnNext(1);  // before the object's next update
  EXPECT_TRUE(seen.empty());
  h.StepFrames(1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(DisposableAddToTest, NoOwnerEndsTheSubscriptionAtOnce) {
  eng::Subject<int> subject;
  int calls = 0;
  subject.Subscribe([&](int) { ++calls; }).AddTo(nullptr);
  subject.OnNext(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
