#include <gtest/gtest.h>

#include "engine/reactive/CompositeDisposable.h"

namespace {

using eng::CompositeDisposable;
using eng::Disposable;

TEST(CompositeDisposableTest, DisposeEndsAllAndClosesTheGroup) {
  int disposed = 0;
  CompositeDisposable group;
  group.Add(Disposable([&] { ++disposed; }));
  Disposable([&] { ++disposed; }).AddTo(group);
  group.Dispose();
  EXPECT_EQ(disposed, 2);
  group.Add(Disposable([&] { ++disposed; }));  // too late: ends at once
  EXPECT_EQ(disposed, 3);
  EXPECT_EQ(group.count(), 0u);
}

TEST(CompositeDisposableTest, ClearEndsAllAndKeepsTheGroupOpen) {
  int disposed = 0;
  CompositeDisposable group;
  group.Add(Disposable([&] { ++disposed; }));
  group.Clear();
  EXPECT_EQ(disposed, 1);
  group.Add(Disposable([&] { ++disposed; }));
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(group.count(), 1u);
}

}  // namespace
