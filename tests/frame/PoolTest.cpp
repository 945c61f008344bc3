/*
 * Tests a single pool: how it fills, grows, hands out and takes back clones of a template. Each
 * clone carries a PoolObject whose pool name decides where it may return and whose flag tells
 * whether it is in the pool now. The counts of available and used objects are followed through
 * each step, since growth depends on both.
 */
#include "frame/pool/Pool.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "support/Harness.h"

namespace {

using BaseFrame::Pool;
using BaseFrame::PoolInflationType;
using BaseFrame::PoolObject;

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    eng::Templates::Register("Coin", [](eng::Transform* parent) { return eng::GameObject::Create("Coin", parent); });
    root = eng::GameObject::Create("Root");
  }

  test::Harness h;
  eng::GameObject* root = nullptr;
};

TEST_F(PoolTest, FillsItsOwnObjectWithInactiveMarkedObjects) {
  Pool pool("coins", "Coin", root, 3, PoolInflationType::INCREMENT);
  EXPECT_EQ(pool.availableCount(), 4);  // the first clone and three more
  // The pool makes its own holder, named after the pool with "Pool" appended, and puts it under
  // the given root.
  eng::GameObject* own = eng::GameObject::Find("coinsPool");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->transform()->parent(), root->transform());
  for (eng::Transform* child : own->transform()->children()) {
    EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_EQ(child->gameObject()->name(), "coins");
    auto* po = child->gameObject()->GetComponent<PoolObject>();
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->poolName, "coins");
    EXPECT_TRUE(po->isPooled);
  }
  // A size of 0 gives the same two objects as a size of 1 does in the next test.
  EXPECT_EQ(Pool("zero", "Coin", root, 0, PoolInflationType::INCREMENT).availableCount(), 2);
}

TEST_F(PoolTest, GrowsByItsInflationWhenDownToTheLastObject) {
  struct Case {
    PoolInflationType type;
    int availableAfterFourthTake;
  };
  // Two objects: the first take pops one; then each take from the last object grows the stack first
  // (INCREMENT by one; DOUBLE by the stack plus the objects in use: 1 + 1, then 1 + 3).
  for (Case c : {Case{PoolInflationType::INCREMENT, 1}, Case{PoolInflationType::DOUBLE, 4}}) {
    Pool pool("p", "Coin", root, 1, c.type);
    ASSERT_EQ(pool.availableCount(), 2);
    eng::GameObject* first = pool.NextAvailableObject(true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(first->GetComponent<PoolObject>()->isPooled);
    EXPECT_EQ(pool.availableCount(), 1);
    // Passing false hands the object out still inactive, so the caller has to activate it.
    EXPECT_FALSE(pool.NextAvailableObject(false)->activeSelf());
    // DOUBLE went from 1 to 3 on the second take and kept 2; the third take leaves 1 without
    // growing, and the fourth goes from 1 to 5 and leaves 4. INCREMENT goes from 1 to 2 and back
    // to 1 each time.
    ASSERT_NE(pool.NextAvailableObject(false), nullptr);
    ASSERT_NE(pool.NextAvailableObject(false), nullptr);
    EXPECT_EQ(pool.availableCount(), c.availableAfterFourthTake);
    EXPECT_EQ(pool.objectsInUse, 4);
  }
}

TEST_F(PoolTest, TakesBackItsOwnObjectsOnlyAndStampsItsUse) {
  // Moves the time on first, so that the stamp checked below is not compared at time zero.
  h.StepFrames(3);
  Pool pool("coins", "Coin", root, 2, PoolInflationType::INCREMENT);
  Pool other("gems", "Coin", root, 2, PoolInflationType::INCREMENT);
  EXPECT_FLOAT_EQ(pool.lastUsedTime, eng::Time::time());
  eng::GameObject* coin = pool.NextAvailableObject(true);
  h.StepFrames(2);
  EXPECT_LT(pool.lastUsedTime, eng::Time::time());
  eng::Log::ScopedCapture capture;
  // The refusal leaves both sides alone: the other pool keeps its 3 objects and the coin stays
  // active, so its own pool can still take it.
  other.ReturnObjectToPool(coin);
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Error, {"Trying to add object to incorrect pool coins gems"}));
  EXPECT_EQ(other.availableCount(), 3);
  EXPECT_TRUE(coin->activeSelf());
  pool.ReturnObjectToPool(coin);
  EXPECT_EQ(pool.objectsInUse, 0);
  EXPECT_EQ(pool.availableCount(), 3);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_TRUE(coin->GetComponent<PoolObject>()->isPooled);
}

TEST_F(PoolTest, WithoutATemplateItStaysEmptyAndHandsOutNothing) {
  eng::Log::ScopedCapture quiet;
  Pool pool("none", "NoSuchTemplate", root, 3, PoolInflationType::DOUBLE);
  EXPECT_EQ(pool.availableCount(), 0);
  EXPECT_EQ(eng::GameObject::Find("nonePool"), nullptr);
  // An empty pool answers with null, which a caller has to check for.
  EXPECT_EQ(pool.NextAvailableObject(true), nullptr);
}

}  // namespace
