/*
 * Checks the life of named pools: finding them by name, what a scene load leaves standing, and
 * what destroying a pool takes with it. The fixture gives each test its own harness plus the
 * template and the scene that the tests ask for. Scene loads and destruction take effect while
 * frames are stepped, so the tests step the harness before they look again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/pool/PoolManager.h"
#include "support/Harness.h"

namespace {

using eng::GameObject;
using eng::PoolManager;
using eng::Transform;

class PoolManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Templates::Register("Popup", [](Transform* parent) { return GameObject::Create("Popup", parent); });
    eng::SceneManager::RegisterScene("Lobby", [] {});
  }
  // Members are destroyed only after TearDown, so the templates are cleared while the harness
  // still exists.
  void TearDown() override { eng::Templates::Clear(); }

  test::Harness h;
};

TEST_F(PoolManagerTest, PoolsAreFoundByNameAndSurviveSceneLoads) {
  auto* pool = PoolManager::Create("Ui");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(PoolManager::Get("Ui"), pool);
  EXPECT_TRUE(PoolManager::Exists("Ui"));
  EXPECT_FALSE(PoolManager::Exists("Fish"));
  EXPECT_EQ(PoolManager::Create("Ui"), pool);  // a second create keeps the first pool
  // The leading 2 is what shows up later as two despawned instances, with no Spawn call in
  // between.
  pool->AddTemplate("Popup", {2, false, 0, false});
  eng::SceneManager::LoadScene("Lobby");
  h.StepFrames(5);
  EXPECT_EQ(PoolManager::Get("Ui"), pool);
  EXPECT_EQ(pool->despawnedCount("Popup"), 2);
}

TEST_F(PoolManagerTest, PoolUnderAnotherParentGoesWithIt) {
  auto* holder = GameObject::Create("PoolRoot");
  auto* pool = PoolManager::Create("Object", holder->transform());
  EXPECT_EQ(pool->transform()->parent(), holder->transform());
  // The holder is an ordinary scene object, so the load takes it away, and the pool below it too.
  eng::SceneManager::LoadScene("Lobby");
  h.StepFrames(5);
  EXPECT_FALSE(PoolManager::Exists("Object"));
}

TEST_F(PoolManagerTest, DestroyingAPoolDestroysEveryInstanceAndFreesItsName) {
  auto* pool = PoolManager::Create("Ui");
  pool->AddTemplate("Popup", {1, false, 0, false});
  auto* layer = GameObject::Create("layer");
  eng::Ref<Transform> spawned = pool->Spawn("Popup", layer->transform());
  eng::Ref<Transform> waiting = pool->Spawn("Popup");
  // One instance is now out under another parent and one is back in the pool, so both places are
  // covered.
  pool->Despawn(waiting.get());
  eng::Ref<GameObject> poolObject = pool->gameObject();

  ASSERT_TRUE(PoolManager::Destroy("Ui"));
  EXPECT_FALSE(PoolManager::Exists("Ui"));
  EXPECT_EQ(pool->Spawn("Popup"), nullptr);  // the old pool refuses until it is gone
  auto* fresh = PoolManager::Create("Ui");  // rebuilt in the same frame
  EXPECT_NE(fresh, pool);
  // From here on pool may dangle. The Refs taken earlier turn false once their objects are gone,
  // so only they are asked.
  h.StepFrames(1);
  EXPECT_FALSE(poolObject);
  EXPECT_FALSE(spawned);
  EXPECT_FALSE(waiting);
  EXPECT_EQ(layer->transform()->childCount(), 0);
  EXPECT_EQ(PoolManager::Get("Ui"), fresh);
  EXPECT_FALSE(PoolManager::Destroy("Fish"));
}

TEST_F(PoolManagerTest, PoolsDoNotOutliveTheirEngine) {
  PoolManager::Create("Effect");
  test::Harness fresh;
  EXPECT_FALSE(PoolManager::Exists("Effect"));
}

}  // namespace
