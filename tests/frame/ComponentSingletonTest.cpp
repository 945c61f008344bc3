/*
 * Tests the two lifetimes of a ComponentSingleton. In the persistent kind the first instance stays
 * and later copies remove themselves; in the other kind the newest takes over and goes with its
 * scene. Instance() returns the current object, adopts one already placed, or creates one.
 */
#include "frame/util/ComponentSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "support/Harness.h"

namespace {

class KeptService : public BaseFrame::ComponentSingleton<KeptService> {};

class SceneService : public BaseFrame::ComponentSingleton<SceneService> {
 public:
  // Set in the constructor, so the choice is made before the component wakes.
  SceneService() { _isPersistant = false; }
};

TEST(ComponentSingletonTest, InstanceMakesAnObjectNamedAfterTheType) {
  test::Harness h;
  EXPECT_FALSE(KeptService::HasInstance());
  KeptService& made = KeptService::Instance();
  EXPECT_EQ(made.gameObject()->name(), "KeptService");
  EXPECT_EQ(&KeptService::Instance(), &made);
}

TEST(ComponentSingletonTest, LaterCopyInALaterSceneDestroysItselfAndTheFirstSurvives) {
  test::Harness h;
  eng::SceneManager::RegisterScene("Next", [] { eng::GameObject::Create("copy")->AddComponent<KeptService>(); });
  KeptService& first = KeptService::Instance();
  // Watches the object without keeping it alive, so its survival can be tested before it is used.
  eng::Ref<KeptService> firstRef = &first;
  eng::SceneManager::LoadScene("Next");
  h.StepFrames(5);
  ASSERT_TRUE(firstRef);
  EXPECT_EQ(&KeptService::Instance(), firstRef.get());
  EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
}

TEST(ComponentSingletonTest, FoundInstanceIsRegistered) {
  test::Harness h;
  auto* placed = eng::GameObject::Create("placed")->AddComponent<KeptService>();
  EXPECT_EQ(&KeptService::Instance(), placed);
  EXPECT_TRUE(placed->IsRegisteredInstance());
}

// The replaced a loses its role but stays alive, unlike a surplus persistent copy, which is
// destroyed.
TEST(ComponentSingletonTest, NonPersistentOneIsReplacedAndDiesWithItsScene) {
  test::Harness h;
  eng::SceneManager::RegisterScene("Next", [] {});
  auto* a = eng::GameObject::Create("a")->AddComponent<SceneService>();
  auto* b = eng::GameObject::Create("b")->AddComponent<SceneService>();
  EXPECT_EQ(&SceneService::Instance(), b);
  EXPECT_TRUE(a->IsAlive());
  eng::SceneManager::LoadScene("Next");
  h.StepFrames(5);
  EXPECT_TRUE(SceneService::IsDestroyed());
}

// The inner block ends the first harness and its engine. The static record of the instance must
// end with them, or the next test would be handed a dead object.
TEST(ComponentSingletonTest, AFreshEngineStartsWithoutInstance) {
  {
    test::Harness h;
    KeptService::Instance();
  }
  test::Harness h;
  EXPECT_FALSE(KeptService::HasInstance());
}

}  // namespace
