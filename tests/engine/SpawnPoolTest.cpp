/*
 * Checks the life of pooled objects: preloading, spawning, despawning at once or after a delay,
 * and limits on how many may exist. A template registered as "Fish" builds a parent with one
 * child, and both carry hooks that write to a shared event log. The built counter tells a new
 * object from a reused one, and the frame counter shows whether an instance's routine still runs.
 * Timed behaviour moves on only when the harness steps frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/routine/Waits.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using eng::GameObject;
using eng::PoolManager;
using eng::PrefabSettings;
using eng::SpawnPool;
using eng::Transform;

// Records the pool hooks; while spawned it counts frames in a routine.
class PoolHooks : public eng::Behaviour {
 public:
  // Log and counter are held by reference and belong to the fixture, so they must outlive every
  // component made here.
  PoolHooks(test::EventLog& log, std::string who, int& routineFrames)
      : log_(log), who_(std::move(who)), routineFrames_(routineFrames) {}
  void OnSpawned() override {
    log_.Add(who_, "OnSpawned");
    // Only the fish starts the routine. If the fin did too, each frame would be counted twice.
    if (who_ == "fish") StartRoutine(Swim());
  }
  void OnDespawned() override { log_.Add(who_, "OnDespawned"); }

 private:
  // Has no end of its own and runs until something stops it, which lets a test see whether Despawn
  // does. It counts after each wait, so spawning alone adds nothing.
  eng::Routine Swim() {
    for (;;) {
      co_await eng::NextFrame{};
      ++routineFrames_;
    }
  }
  test::EventLog& log_;
  std::string who_;
  int& routineFrames_;
};

class SpawnPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs only when an object is really constructed, so built stays put when the pool reuses one.
    eng::Templates::Register("Fish", [this](Transform* parent) {
      ++built;
      auto* fish = GameObject::Create("Fish", parent);
      fish->AddComponent<PoolHooks>(log, "fish", routineFrames);
      GameObject::Create("Fin", fish->transform())->AddComponent<PoolHooks>(log, "fin", routineFrames);
      return fish;
    });
    pool = PoolManager::Create("Effect");
  }
  // The registered function captures this fixture, so it must be gone before the fixture is.
  void TearDown() override { eng::Templates::Clear(); }

  Transform* poolTransform() const { return pool->transform(); }

  test::EventLog log;  // outlive the harness, which destroys the objects writing to them
  int built = 0;
  int routineFrames = 0;
  test::Harness h;
  SpawnPool* pool = nullptr;
};

TEST_F(SpawnPoolTest, PreloadBuildsInactiveInstancesUnderThePool) {
  // The settings are, in order: how many to preload, whether there is a cap, the cap, and whether
  // to reuse the oldest instance at the cap.
  ASSERT_TRUE(pool->AddTemplate("Fish", PrefabSettings{3, false, 0, false}));
  EXPECT_EQ(built, 3);
  EXPECT_EQ(pool->despawnedCount("Fish"), 3);
  EXPECT_EQ(pool->spawnedCount("Fish"), 0);
  ASSERT_EQ(poolTransform()->childCount(), 3);
  for (Transform* child : poolTransform()->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
  EXPECT_EQ(pool->gameObject()->name(), "EffectPool");
}

TEST_F(SpawnPoolTest, SpawnReusesADespawnedInstanceAndPlacesItUnderTheParent) {
  auto* parent = GameObject::Create("layer");
  parent->transform()->SetPosition({10, 0, 0});
  pool->AddTemplate("Fish", PrefabSettings{1, false, 0, false});
  // Takes the one preloaded instance and moves it under the given parent, as built staying at 1
  // confirms at the end.
  Transform* first = pool->Spawn("Fish", parent->transform());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
  EXPECT_EQ(first->parent(), parent->transform());
  EXPECT_EQ(first->position(), (eng::Vector3{10, 0, 0}));  // keeps its local placement
  EXPECT_TRUE(pool->IsSpawned(first));
  ASSERT_TRUE(pool->Despawn(first));
  EXPECT_EQ(first->parent(), poolTransform());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // Spawning again without a parent hands out the very same object.
  EXPECT_EQ(pool->Spawn("Fish"), first);
  EXPECT_EQ(built, 1);
}

TEST_F(SpawnPoolTest, HooksReachTheInstanceAndItsChildrenOnSpawnAndDespawn) {
  pool->AddTemplate("Fish");
  Transform* fish = pool->Spawn("Fish");
  pool->Despawn(fish);
  // The parent's hook comes before its child's, on the way out as well as on the way in.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:fish.OnSpawned", "0:fin.OnSpawned", "0:fish.OnDespawned",
                                                 "0:fin.OnDespawned"}));
}

TEST_F(SpawnPoolTest, AtTheCapSpawnIsRefused) {
  pool->AddTemplate("Fish", PrefabSettings{0, true, 2, false});
  Transform* a = pool->Spawn("Fish");
  Transform* b = pool->Spawn("Fish");
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  // Both places are taken and reuse of the oldest is off, so the caller must cope with null.
  EXPECT_EQ(pool->Spawn("Fish"), nullptr);
  EXPECT_EQ(pool->spawnedCount("Fish"), 2);
  pool->Despawn(a);
  // Despawning freed a place, and the idle instance fills it without a third being built.
  EXPECT_EQ(pool->Spawn("Fish"), a);
  EXPECT_EQ(built, 2);
}

TEST_F(SpawnPoolTest, AtTheCapFifoReusesTheOldestSpawnedInstance) {
  pool->AddTemplate("Fish", PrefabSettings{0, true, 2, true});
  Transform* oldest = pool->Spawn("Fish");
  Transform* newer = pool->Spawn("Fish");
  log.Clear();
  EXPECT_EQ(pool->Spawn("Fish"), oldest);
  EXPECT_TRUE(pool->IsSpawned(newer));
  EXPECT_EQ(pool->spawnedCount("Fish"), 2);
  // The recycled instance is despawned properly before it is spawned again, so its own cleanup
  // still runs.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0:fish.OnDespawned", "0:fin.OnDespawned", "0:fish.OnSpawned",
                                                 "0:fin.OnSpawned"}));
  // After the reuse above, newer had been out the longest. Taking it back and spawning it again
  // puts it behind oldest, which is therefore next in line.
  pool->Despawn(newer);
  pool->Spawn("Fish");
  EXPECT_EQ(pool->Spawn("Fish"), oldest);  // still the longest spawned
}

TEST_F(SpawnPoolTest, DelayedDespawnHappensOnceItsScaledTimeHasPassed) {
  pool->AddTemplate("Fish");
  Transform* fish = pool->Spawn("Fish");
  ASSERT_TRUE(pool->Despawn(fish, 0.5f));
  // The 0.5 s run out on the 30th frame, which fits steps of 1/60 s: 29 frames are about 0.483 s.
  h.StepFrames(29);
  EXPECT_TRUE(pool->IsSpawned(fish));
  h.StepFrames(1);
  EXPECT_FALSE(pool->IsSpawned(fish));
  EXPECT_EQ(pool->despawnedCount("Fish"), 1);
}

TEST_F(SpawnPoolTest, DelayedDespawnWaitsWhileTimeIsStopped) {
  pool->AddTemplate("Fish");
  Transform* fish = pool->Spawn("Fish");
  pool->Despawn(fish, 0.5f);
  eng::Time::SetTimeScale(0);
  // At normal speed 60 frames would be twice the delay, so still being spawned shows that the
  // delay follows scaled time.
  h.StepFrames(60);
  EXPECT_TRUE(pool->IsSpawned(fish));
}

TEST_F(SpawnPoolTest, DelayedDespawnIsDroppedWhenTheInstanceWasRespawnedMeanwhile) {
  pool->AddTemplate("Fish");
  Transform* fish = pool->Spawn("Fish");
  pool->Despawn(fish, 0.5f);
  // Takes the fish back early while the timed request is still pending. That request belongs to
  // the earlier spawn and must not end the new one.
  pool->Despawn(fish);
  ASSERT_EQ(pool->Spawn("Fish"), fish);  // a new spawn of the same instance
  h.StepFrames(60);
  EXPECT_TRUE(pool->IsSpawned(fish));
}

TEST_F(SpawnPoolTest, DespawnStopsTheInstancesRoutines) {
  pool->AddTemplate("Fish");
  Transform* fish = pool->Spawn("Fish");
  h.StepFrames(3);
  EXPECT_EQ(routineFrames, 3);
  pool->Despawn(fish);
  h.StepFrames(3);
  // Three more frames pass and the count stays at 3, so the routine ended with the despawn.
  EXPECT_EQ(routineFrames, 3);
}

TEST_F(SpawnPoolTest, ForeignOrAlreadyDespawnedInstanceIsLeftAlone) {
  pool->AddTemplate("Fish");
  auto* stranger = GameObject::Create("stranger");
  EXPECT_FALSE(pool->Despawn(stranger->transform()));
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(stranger->transform()->parent(), nullptr);
  Transform* fish = pool->Spawn("Fish");
  EXPECT_FALSE(pool->Despawn(fish->GetChild(0)));  // a part of an instance is not an instance
  ASSERT_TRUE(pool->Despawn(fish));
  log.Clear();
  // A repeated despawn, immediate or delayed, returns false and fires no hook, as the empty log
  // shows.
  EXPECT_FALSE(pool->Despawn(fish));
  EXPECT_FALSE(pool->Despawn(fish, 1));
  EXPECT_FALSE(pool->Despawn(nullptr));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SpawnPoolTest, InstanceDestroyedElsewhereIsDroppedAndFreesItsPlaceUnderTheCap) {
  pool->AddTemplate("Fish", PrefabSettings{0, true, 1, false});
  auto* parent = GameObject::Create("layer");
  pool->Spawn("Fish", parent->transform());
  // Destroying the parent takes the fish with it, without going through Despawn. The step lets the
  // destruction happen before the pool is asked.
  eng::Destroy(parent);
  h.StepFrames(1);
  EXPECT_EQ(pool->spawnedCount("Fish"), 0);
  EXPECT_NE(pool->Spawn("Fish"), nullptr);
  // The cap is 1, so the second spawn only works if the dead instance no longer counts, and it has
  // to be a new object.
  EXPECT_EQ(built, 2);
}

TEST_F(SpawnPoolTest, TemplatesMustBeRegisteredAndAreAddedOnce) {
  EXPECT_FALSE(pool->AddTemplate("Whale"));
  EXPECT_FALSE(pool->HasTemplate("Whale"));
  EXPECT_EQ(pool->Spawn("Whale"), nullptr);
  ASSERT_TRUE(pool->AddTemplate("Fish", PrefabSettings{1, false, 0, false}));
  // Had the new settings been taken, four or five more fish would have been built.
  EXPECT_FALSE(pool->AddTemplate("Fish", PrefabSettings{5, false, 0, false}));  // first settings kept
  EXPECT_EQ(built, 1);
}

TEST_F(SpawnPoolTest, CapThatAllowsNoInstanceIsRefused) {
  // A cap that is switched on but set to 0 could not give out anything, so the template is not
  // added at all.
  EXPECT_FALSE(pool->AddTemplate("Fish", PrefabSettings{0, true, 0, false}));
  EXPECT_FALSE(pool->HasTemplate("Fish"));
}

TEST_F(SpawnPoolTest, PreloadIsCutToTheCap) {
  ASSERT_TRUE(pool->AddTemplate("Fish", PrefabSettings{5, true, 2, false}));
  EXPECT_EQ(pool->despawnedCount("Fish"), 2);
}

}  // namespace
