/*
 * Feeds BF_PoolManager hand-made tbl_pool rows and checks what it builds, hands out and takes
 * back. Rows are grouped into pools by category, and a pool keeps its instances per template.
 * Spawn takes an instance out, and Despawn switches it off and keeps it for the next Spawn. Init
 * does nothing while pools exist, so the fixture unloads the shared manager before each test.
 */
#include "frame/pool/BF_PoolManager.h"

#include <gtest/gtest.h>

#include "data/tables/TableMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Log.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_PoolManager;
using Category = BF_PoolManager::Category;

// preload is the number of instances that Init makes ahead of the first Spawn.
tbl_pool Row(int index, std::string category, std::string name, std::string parent = "PoolRoot", int preload = 0) {
  tbl_pool row;
  row.hasValue = true;
  row.index = index;
  row.category = std::move(category);
  row.path = "Prefabs/";
  row.template_Name = std::move(name);
  row.preloadAmount = preload;
  row.parentName = std::move(parent);
  return row;
}

class PoolFixture : public ::testing::Test {
 protected:
  // h is declared before pools, so the engine is running when Instance() is first called. Each
  // factory captures its name by value because it is called long after the loop variable has gone.
  PoolFixture() {
    for (const char* name : {"Spark", "Card", "Fish_1"})
      eng::Templates::Register(name, [name](eng::Transform* parent) { return eng::GameObject::CreateUI(name, parent); });
    pools.UnloadPool();
  }
  // The row index is the table key, so the rows of one Build carry different indexes.
  void Build(std::initializer_list<tbl_pool> rows) {
    TableMap<tbl_pool> table;
    for (const tbl_pool& row : rows) table.Add(row.index, row);
    pools.Init(table);
  }

  test::Harness h;
  BF_PoolManager& pools = BF_PoolManager::Instance();
};

TEST_F(PoolFixture, SpawnsAtTheOriginUnderTheParentAndDespawnsBackToThePool) {
  Build({Row(1, "Effect", "Spark")});
  auto* holder = eng::GameObject::Create("holder");
  eng::Transform* spark = pools.Spawn(Category::Effect, "Spark", holder->transform());
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->parent(), holder->transform());
  EXPECT_EQ(spark->localPosition(), eng::Vector3(0, 0, 0));
  // No category is passed, so the manager itself has to work out which pool the object belongs to.
  // The instance also leaves its holder, so it is not tied to its last user's place in the
  // hierarchy.
  pools.Despawn(spark);
  EXPECT_FALSE(spark->gameObject()->activeSelf());
  EXPECT_NE(spark->parent(), holder->transform());
  // The same instance comes back on the next spawn.
  EXPECT_EQ(pools.Spawn(Category::Effect, "Spark", nullptr), spark);
}

// A delay of 0 acts within the call, with no frame needed. The 0.5 s one is checked at 0.4 s and
// 0.6 s, far enough from the limit that the length of a frame cannot tip the result.
TEST_F(PoolFixture, DelayedDespawnWaitsScaledSeconds) {
  Build({Row(1, "Effect", "Spark")});
  eng::Transform* later = pools.Spawn(Category::Effect, "Spark", nullptr);
  eng::Transform* now = pools.Spawn(Category::Effect, "Spark", nullptr);
  pools.Despawn(Category::Effect, later, 0.5f);
  pools.Despawn(Category::Effect, now, 0);
  EXPECT_FALSE(now->gameObject()->activeSelf());
  h.StepSeconds(0.4f);
  EXPECT_TRUE(later->gameObject()->activeSelf());
  h.StepSeconds(0.2f);
  EXPECT_FALSE(later->gameObject()->activeSelf());
}

// A pool takes back only what it gave out: the Effect pool leaves the Ui card alone, and null or a
// foreign object has no effect. The closing DespawnUi shows that the refused calls did not make
// the Ui pool lose track of its card.
TEST_F(PoolFixture, DespawnIgnoresWhatThatPoolDidNotSpawn) {
  Build({Row(1, "Effect", "Spark"), Row(2, "Ui", "Card")});
  eng::Transform* card = pools.Spawn(Category::Ui, "Card", nullptr);
  auto* stranger = eng::GameObject::Create("stranger");
  pools.Despawn(Category::Effect, card, 0);
  pools.Despawn(Category::Effect, nullptr, 0);
  pools.Despawn(stranger->transform());
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_TRUE(stranger->activeSelf());
  pools.DespawnUi(card);
  EXPECT_FALSE(card->gameObject()->activeSelf());
}

// Row 2 repeats a template, so its preload of 5 is dropped and the count stays at 2, neither 5 nor
// 7. Row 3 joins the existing Fish pool, and its own parent name is not used. With a preload of 0
// it adds no child to FishRoot yet.
TEST_F(PoolFixture, RowsShareTemplatesAndPoolParentsByFirstRow) {
  Build({Row(1, "Fish", "Fish_1", "FishRoot", 2), Row(2, "Fish", "Fish_1", "FishRoot", 5),
         Row(3, "Fish", "Spark", "OtherRoot")});
  eng::GameObject* fishRoot = eng::GameObject::Find("FishRoot");
  ASSERT_NE(fishRoot, nullptr);
  EXPECT_EQ(eng::GameObject::Find("OtherRoot"), nullptr);  // the pool already had its parent
  ASSERT_EQ(fishRoot->transform()->childCount(), 1);
  // One template with the first row's two preloaded instances.
  EXPECT_EQ(fishRoot->transform()->GetChild(0)->childCount(), 2);
}

TEST_F(PoolFixture, InitBuildsOnceUntilUnloaded) {
  Build({Row(1, "Effect", "Spark")});
  eng::Transform* first = pools.Spawn(Category::Effect, "Spark", nullptr);
  Build({Row(1, "Effect", "Card")});  // ignored: already built
  EXPECT_EQ(pools.Spawn(Category::Effect, "Card", nullptr), nullptr);
  // Taken before the unload, since the raw pointer must not be followed afterwards.
  eng::Ref<eng::Transform> firstRef = first;
  pools.UnloadPool();
  h.StepFrames(1);
  EXPECT_FALSE(firstRef);  // unloading destroyed every instance
  Build({Row(1, "Effect", "Card")});
  EXPECT_NE(pools.Spawn(Category::Effect, "Card", nullptr), nullptr);
}

// A bad row costs only itself: row 1 has an unknown template and row 2 an unknown category, yet
// row 3 still works. Faults found while building are warnings, while asking for a pool that does
// not exist is an error.
TEST_F(PoolFixture, BadRowsAreSkippedWithALogLine) {
  eng::Log::ScopedCapture log;
  Build({Row(1, "Effect", "NoSuchTemplate"), Row(2, "Sound", "Spark"), Row(3, "Effect", "Spark")});
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"tbl_pool row 1", "NoSuchTemplate"}));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"tbl_pool row 2", "Sound"}));
  EXPECT_EQ(pools.Spawn(Category::Effect, "NoSuchTemplate", nullptr), nullptr);
  EXPECT_NE(pools.Spawn(Category::Effect, "Spark", nullptr), nullptr);
  EXPECT_EQ(pools.Spawn(Category::Object, "Spark", nullptr), nullptr);  // no such pool: logged, none
  EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"Object", "Spark"}));
}

TEST_F(PoolFixture, SpawnUiFillsItsParent) {
  TableMap<tbl_pool> table;
  table.Add(7, Row(7, "Ui", "Card"));
  pools.Init(table);
  auto* layer = eng::GameObject::CreateUI("layer");
  eng::Transform* card = pools.SpawnUi("Card", layer->transform());
  auto* rect = dynamic_cast<eng::RectTransform*>(card);
  ASSERT_NE(rect, nullptr);
  // With anchors stretched over the parent, a sizeDelta of zero means exactly the parent's size.
  EXPECT_EQ(rect->sizeDelta, eng::Vector2(0, 0));
  EXPECT_EQ(rect->localScale(), eng::Vector3(1, 1, 1));
  EXPECT_EQ(pools.SpawnUi("Missing", layer->transform()), nullptr);
}

}  // namespace
