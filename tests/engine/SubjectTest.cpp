/*
 * Pins down how a Subject delivers values when its list of subscribers changes or a new value
 * arrives in the middle of a delivery. Subscribers append to a shared list of calls, so one
 * comparison checks both who was called and in what order. A subscription lasts as long as its
 * Disposable token, which is why the tests keep the tokens in variables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"

namespace {

using eng::Disposable;
using eng::Subject;

TEST(SubjectTest, DeliversToSubscribersInSubscriptionOrder) {
  Subject<int> subject;
  std::vector<std::string> calls;
  Disposable a = subject.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  Disposable b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(SubjectTest, UnsubscribingDuringDeliveryIsSafe) {
  Subject<int> subject;
  std::vector<std::string> calls;
  // Declared ahead of the subscriptions so that the first callback can capture both tokens by
  // reference and dispose them while it runs.
  Disposable self, later;
  self = subject.Subscribe([&](int v) {
    calls.push_back("self" + std::to_string(v));
    self.Dispose();
    later.Dispose();  // not yet called for this value: it gets nothing
  });
  // Sits between the two that go away, which shows that delivery carries on past a removed entry
  // without skipping this one.
  Disposable kept = subject.Subscribe([&](int v) { calls.push_back("kept" + std::to_string(v)); });
  later = subject.Subscribe([&](int v) { calls.push_back("later" + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"self1", "kept1", "kept2"}));
}

TEST(SubjectTest, SubscriberAddedDuringDeliveryStartsWithTheNextValue) {
  Subject<int> subject;
  std::vector<std::string> calls;
  std::optional<Disposable> added;
  Disposable adder = subject.Subscribe([&](int v) {
    calls.push_back("adder" + std::to_string(v));
    // The optional keeps the callback from subscribing again on the second value.
    if (!added) added = subject.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder1", "adder2", "added2"}));
}

TEST(SubjectTest, ValueSentDuringDeliveryWaitsUntilEveryoneHasTheCurrentOne) {
  Subject<int> subject;
  std::vector<std::string> calls;
  Disposable a = subject.Subscribe([&](int v) {
    calls.push_back("a" + std::to_string(v));
    // Sent while b still waits for 1. Delivering it on the spot would give a1, a2, b2, b1, so it
    // has to queue until b has had 1.
    if (v == 1) subject.OnNext(2);
  });
  Disposable b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(SubjectTest, TokenMayOutliveItsSubject) {
  Disposable token;
  {
    Subject<int> subject;
    token = subject.Subscribe([](int) {});
    EXPECT_TRUE(subject.HasObservers());
  }
  // The subject is gone by now, so disposing must not reach into it.
  token.Dispose();
  EXPECT_TRUE(token.isDisposed());
}

}  // namespace
