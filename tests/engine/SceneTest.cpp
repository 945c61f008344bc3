/*
 * Checks how scene loads and unloads are carried out over frames. LoadScene, LoadSceneAsync and
 * UnloadSceneAsync put in a request; stepping the harness runs the scene's registered builder or
 * removes its objects, and marks the operation done. Loader follows a load from inside a routine,
 * the shared log keeps the order of events, and Refs show which objects were destroyed. A single
 * load ends the scenes before it, and only objects marked with DontDestroyOnLoad stay.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using test::EventLog;

// Loads a scene from a routine and notes the frame it saw the load done.
class Loader : public eng::Behaviour {
 public:
  Loader(EventLog& log, std::string scene, eng::LoadSceneMode mode, bool allow = true)
      : log_(log), scene_(std::move(scene)), mode_(mode), allow_(allow) {}
  // Empty until Load has run, so a test steps frames and checks it before use.
  std::shared_ptr<eng::AsyncOperation> op;
  std::vector<float> progress;
  void Start() override { StartRoutine(Load()); }
  eng::Routine Load() {
    op = eng::SceneManager::LoadSceneAsync(scene_, mode_);
    // Set before the routine's first wait, so the load has had no frame in which to activate.
    op->allowSceneActivation = allow_;
    while (!op->isDone()) {
      progress.push_back(op->progress());
      co_await eng::NextFrame{};
    }
    // For a single load this line is reached only if the carrier was marked to survive. Otherwise
    // the routine ends with the old scene.
    log_.Add("loader", "done");
  }

 private:
  EventLog& log_;
  std::string scene_;
  eng::LoadSceneMode mode_;
  bool allow_;
};

class SceneLoadTest : public ::testing::Test {
 protected:
  // Declared before the harness and therefore destroyed after it, since components hold references
  // to it.
  EventLog log;
  test::Harness h;
  void SetUp() override {
    eng::SceneManager::RegisterScene("Next", [this] {
      eng::GameObject::Create("newcomer")->AddComponent<test::Recorder>(log, "new");
    });
  }
};

TEST_F(SceneLoadTest, NewSceneStartsBeforeTheLoaderSeesItDone) {
  auto* keeper = eng::GameObject::Create("keeper");
  keeper->AddComponent<Loader>(log, "Next", eng::LoadSceneMode::Single);
  eng::DontDestroyOnLoad(keeper);
  // Finds the first line with the given ending, or the end of the log. It searches anew on each
  // call because the log grows and older iterators may turn invalid. The iterators are compared
  // below as positions in time.
  auto at = [&](const std::string& suffix) {
    return std::find_if(log.lines.begin(), log.lines.end(), [&](auto& l) { return l.ends_with(suffix); });
  };
  ASSERT_TRUE(h.StepUntil([&] { return at("loader.done") != log.lines.end(); }, 20));
  EXPECT_LT(at("new.Awake"), at("new.Start"));
  EXPECT_LT(at("new.Start"), at("loader.done"));
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Next");
}

TEST_F(SceneLoadTest, SingleLoadDestroysNonPersistentObjectsAdditiveKeepsThem) {
  for (auto mode : {eng::LoadSceneMode::Single, eng::LoadSceneMode::Additive}) {
    eng::Ref<eng::GameObject> plain = eng::GameObject::Create("plain");
    auto* keeper = eng::GameObject::Create("keeper");
    keeper->AddComponent<Loader>(log, "Next", mode);
    eng::DontDestroyOnLoad(keeper);
    eng::Ref<eng::GameObject> kept = keeper;
    h.StepFrames(6);
    bool single = mode == eng::LoadSceneMode::Single;
    EXPECT_EQ(static_cast<bool>(plain), !single);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(eng::GameObject::Find("newcomer"));
    // Persistent objects outlast the load, so the keeper is removed by hand before the next round
    // makes its own.
    eng::Destroy(keeper);
    h.StepFrames(1);
  }
}

TEST_F(SceneLoadTest, SingleLoadAlsoEndsAdditiveScenes) {
  eng::SceneManager::RegisterScene("Extra", [] { eng::GameObject::Create("extra"); });
  eng::SceneManager::LoadScene("Extra", eng::LoadSceneMode::Additive);
  h.StepFrames(4);
  eng::Ref<eng::GameObject> extra = eng::GameObject::Find("extra");
  ASSERT_TRUE(extra);
  // No mode is given, and the load acts as a single one: the extra object goes and one scene is
  // left.
  eng::SceneManager::LoadScene("Next");
  h.StepFrames(4);
  EXPECT_FALSE(extra);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoadTest, ProgressWaitsAboveEightTenthsUntilActivationIsAllowed) {
  auto* keeper = eng::GameObject::Create("keeper");
  auto* loader = keeper->AddComponent<Loader>(log, "Next", eng::LoadSceneMode::Additive, false);
  // Four frames are enough for a whole load in the neighbouring tests. After ten, only the missing
  // permission can be holding this one back.
  h.StepFrames(10);
  ASSERT_TRUE(loader->op);
  EXPECT_FALSE(loader->op->isDone());
  EXPECT_GT(loader->op->progress(), 0.8f);
  EXPECT_LT(loader->op->progress(), 1.0f);
  EXPECT_FALSE(eng::GameObject::Find("newcomer"));
  // What is left after permission is the activation, which must fit in two frames.
  loader->op->allowSceneActivation = true;
  h.StepFrames(2);
  EXPECT_TRUE(loader->op->isDone());
  EXPECT_TRUE(eng::GameObject::Find("newcomer"));
}

TEST_F(SceneLoadTest, UnloadRemovesTheScenesObjects) {
  eng::GameObject::Create("in the first scene");
  eng::SceneManager::LoadScene("Next", eng::LoadSceneMode::Additive);
  h.StepFrames(4);
  eng::Ref<eng::GameObject> newcomer = eng::GameObject::Find("newcomer");
  ASSERT_TRUE(newcomer);
  // "Next" was added to the scene that was there from the start, so one scene remains and the
  // request is accepted.
  auto op = eng::SceneManager::UnloadSceneAsync("Next");
  ASSERT_TRUE(op);
  h.StepFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(newcomer);
  EXPECT_EQ(eng::SceneManager::GetSceneByName("Next"), nullptr);
  EXPECT_EQ(eng::SceneManager::UnloadSceneAsync("Untitled"), nullptr);  // the last scene stays
}

TEST_F(SceneLoadTest, TwoUnloadsInOneFrameNeverLeaveNoSceneLoaded) {
  eng::GameObject::Create("in the first scene");
  eng::SceneManager::LoadScene("Next", eng::LoadSceneMode::Additive);
  h.StepFrames(4);
  auto first = eng::SceneManager::UnloadSceneAsync("Next");
  ASSERT_TRUE(first);
  EXPECT_EQ(eng::SceneManager::UnloadSceneAsync("Next"), first);  // the same request
  // "Next" is still loaded at this point, but its unload has been accepted. The refusal has to
  // take such pending unloads into account, or both scenes would go in one frame.
  EXPECT_EQ(eng::SceneManager::UnloadSceneAsync("Untitled"), nullptr);  // would be the last one
  h.StepFrames(1);
  ASSERT_NE(eng::SceneManager::GetSceneByName("Untitled"), nullptr);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST_F(SceneLoadTest, LoadsAskedForInOneFrameOrDuringActivationRunInTurn) {
  std::shared_ptr<eng::AsyncOperation> fromBuilder;
  eng::SceneManager::RegisterScene("Relay", [&] {
    eng::GameObject::Create("relay");
    // Runs while "Relay" is being activated, when "Extra" is already waiting in line. This load
    // therefore comes third.
    fromBuilder = eng::SceneManager::LoadSceneAsync("Next", eng::LoadSceneMode::Single);
  });
  eng::SceneManager::RegisterScene("Extra", [] { eng::GameObject::Create("extra"); });
  auto relay = eng::SceneManager::LoadSceneAsync("Relay", eng::LoadSceneMode::Single);
  auto extra = eng::SceneManager::LoadSceneAsync("Extra", eng::LoadSceneMode::Additive);
  ASSERT_TRUE(h.StepUntil([&] { return relay->isDone(); }, 10));
  // One load is finished at a time: when "Relay" is done, "Extra" has yet to have its turn.
  EXPECT_FALSE(extra->isDone());
  ASSERT_TRUE(fromBuilder);
  ASSERT_TRUE(h.StepUntil([&] { return fromBuilder->isDone(); }, 20));
  EXPECT_TRUE(extra->isDone());  // asked for first, so loaded first, then ended by the single load
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Next");
  EXPECT_FALSE(eng::GameObject::Find("relay"));
  EXPECT_FALSE(eng::GameObject::Find("extra"));
  EXPECT_TRUE(eng::GameObject::Find("newcomer"));
}

TEST_F(SceneLoadTest, UnknownNamesAreRefusedWithoutCrashing) {
  EXPECT_EQ(eng::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(eng::SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
  // Steps on to show that the refused requests left nothing behind that breaks a later frame.
  h.StepFrames(2);
}

TEST_F(SceneLoadTest, RootObjectsInOrder) {
  eng::GameObject::Create("a");
  auto* b = eng::GameObject::Create("b");
  eng::GameObject::Create("c");
  // Sibling order also holds for objects without a parent: a, b, c becomes b, a, c, and the scene
  // must list its roots that way.
  b->transform()->SetAsFirstSibling();
  std::vector<std::string> names;
  for (auto* go : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) names.push_back(go->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
}

}  // namespace
