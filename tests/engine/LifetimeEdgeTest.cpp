/*
 * Changes the object tree from inside lifecycle hooks and checks that the engine copes: objects
 * are destroyed, moved, created or switched while their own tree is being started, activated or
 * torn down. HookAction and UpdateAction carry the disruptive callback, and Recorder logs show
 * which hooks still ran, in which order and frame. Refs, lookups and child counts show what is
 * left afterwards. The extra frames stepped at the end of several tests give leftover queue
 * entries a chance to show themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using eng::GameObject;

// Runs a callback from one chosen hook, to provoke structural changes mid-callback.
class HookAction : public test::Recorder {
 public:
  // The hook is matched by its text, so a name other than the four fired below means the action
  // never runs.
  HookAction(test::EventLog& log, std::string who, std::string hook, std::function<void(HookAction&)> action)
      : Recorder(log, std::move(who)), hook_(std::move(hook)), action_(std::move(action)) {}
  // Recorder logs first, then the action fires, so the hook's own line stands before the lines its
  // action causes.
  void Awake() override { Recorder::Awake(); Fire("Awake"); }
  void OnEnable() override { Recorder::OnEnable(); Fire("OnEnable"); }
  void Start() override { Recorder::Start(); Fire("Start"); }
  void OnDisable() override { Recorder::OnDisable(); Fire("OnDisable"); }

 private:
  void Fire(const std::string& hook) {
    if (hook != hook_ || !action_) return;
    // Moved to a local so that the running callback outlives this component, which it may destroy.
    // Nothing after the call may touch a member.
    auto action = std::move(action_);
    action(*this);
  }
  std::string hook_;
  std::function<void(HookAction&)> action_;
};

using Lines = std::vector<std::string>;

TEST(Lifetime, DestroyImmediateAfterADeferredDestroyOfTheChild) {
  test::EventLog log;
  test::Harness h;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  child->AddComponent<test::Recorder>(log, "child");
  eng::Destroy(child);
  eng::DestroyImmediate(parent);  // frees the child the end-of-frame queue still names
  h.StepFrames(2);
  // The hooks appear once, with frame 0. The two later frames work through the queue and must not
  // run them again for the freed child.
  EXPECT_EQ(log.lines, (Lines{"0:child.Awake", "0:child.OnEnable", "0:child.OnDisable", "0:child.OnDestroy"}));
}

TEST(Lifetime, DestroyImmediateInAwakeLeavesNoComponentBehind) {
  test::EventLog log;
  test::Harness h;
  auto* go = GameObject::Create("go");
  eng::Ref<GameObject> ref(go);
  auto* added = go->AddComponent<HookAction>(log, "a", "Awake",
                                             [](HookAction& self) { eng::DestroyImmediate(self.gameObject()); });
  // The component is gone by the time AddComponent would hand it out, so the caller gets null and
  // must be ready for that.
  EXPECT_EQ(added, nullptr);
  EXPECT_FALSE(ref);
  h.StepFrames(2);
  // OnEnable was never reached, so there is no OnDisable to match it.
  EXPECT_EQ(log.lines, (Lines{"0:a.Awake", "0:a.OnDestroy"}));
}

TEST(Lifetime, DestroyImmediateInOnEnableStopsTheActivationCleanly) {
  test::EventLog log;
  test::Harness h;
  auto* root = GameObject::Create("root");
  // Switched off first, so that the components added below get Awake but save their OnEnable for
  // the SetActive call under test.
  root->SetActive(false);
  auto* go = GameObject::Create("go", root->transform());
  GameObject::Create("grandchild", go->transform())->AddComponent<test::Recorder>(log, "g");
  go->AddComponent<HookAction>(log, "a", "OnEnable", [](HookAction& self) { eng::DestroyImmediate(self.gameObject()); });
  go->AddComponent<test::Recorder>(log, "b");
  log.Clear();
  root->SetActive(true);
  h.StepFrames(2);
  // Just "a" had been enabled, so it alone gets OnDisable. "b" and "g" were awake but never came
  // on and get OnDestroy only; the object's own components go before the grandchild's.
  EXPECT_EQ(log.lines, (Lines{"0:a.OnEnable", "0:a.OnDisable", "0:a.OnDestroy", "0:b.OnDestroy", "0:g.OnDestroy"}));
}

TEST(Lifetime, DestroyImmediateOfTheParentFromAChildsOnDestroyWaitsForTheFlush) {
  test::EventLog log;
  test::Harness h;
  auto* parent = GameObject::Create("parent");
  eng::Ref<GameObject> parentRef(parent);
  auto* child = GameObject::Create("child", parent->transform());
  struct DestroysParent : test::Recorder {
    using Recorder::Recorder;
    void OnDestroy() override {
      Recorder::OnDestroy();
      // The parent is asked to go while its child is in the middle of being destroyed, so tearing
      // down the parent must not start on that child a second time.
      eng::DestroyImmediate(gameObject()->transform()->parent()->gameObject());
    }
  };
  parent->AddComponent<test::Recorder>(log, "parent");
  child->AddComponent<DestroysParent>(log, "child");
  eng::Destroy(child);
  h.StepFrames(1);
  EXPECT_FALSE(parentRef);
  // Counts lines instead of comparing the whole log: what matters is that both hooks run exactly
  // once and still in frame 1.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "1:parent.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "1:child.OnDestroy"), 1);
}

TEST(Lifetime, ADyingTreeKeepsItsShapeWhileItsHooksRun) {
  test::EventLog log;
  test::Harness h;
  auto* keeper = GameObject::Create("keeper");
  auto* doomed = GameObject::Create("doomed");
  auto* leaf = GameObject::Create("leaf", doomed->transform());
  leaf->AddComponent<HookAction>(log, "leaf", "OnDisable", [keeper, doomed](HookAction& self) {
    self.transform()->SetParent(keeper->transform());  // out of the dying tree
    GameObject::Create("late", doomed->transform());   // into it
  });
  eng::Ref<GameObject> leafRef(leaf);
  eng::DestroyImmediate(doomed);
  // The move was refused, so the leaf died with its tree and keeper gained no child.
  EXPECT_FALSE(leafRef);
  EXPECT_EQ(keeper->transform()->childCount(), 0);
  GameObject* late = GameObject::Find("late");
  ASSERT_NE(late, nullptr);
  // Creation itself went through; just the dying parent was not accepted, so the new object sits
  // at the root and lives on.
  EXPECT_EQ(late->transform()->parent(), nullptr);
  h.StepFrames(1);
}

// Runs `action`, once, from the next Update after it is set.
class UpdateAction : public eng::Behaviour {
 public:
  std::function<void()> action;
  void Update() override {
    // The member is emptied before the call, so the action runs once and may destroy this object
    // while it runs.
    if (auto once = std::exchange(action, nullptr)) once();
  }
};

// Adds a routine without an end to the Recorder, so if it has stopped, the cause is the
// destruction of its object.
class EveryFrame : public test::Recorder {
 public:
  using Recorder::Recorder;
  eng::Coroutine routine;
  void Start() override {
    Recorder::Start();
    routine = StartRoutine(Loop());
  }

 private:
  eng::Routine Loop() {
    for (;;) co_await eng::NextFrame{};
  }
};

TEST(Lifetime, AParentDestroyedFromAnUpdateTakesItsChildrenAndLeavesItsSiblingsInOrder) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    test::EventLog log;
    test::Harness h;
    auto* killer = GameObject::Create("killer")->AddComponent<UpdateAction>();  // made first: updates first
    auto* root = GameObject::Create("root");
    auto* before = GameObject::Create("before", root->transform());
    auto* doomed = GameObject::Create("doomed", root->transform());
    auto* leaf = GameObject::Create("leaf", GameObject::Create("middle", doomed->transform())->transform());
    auto* after = GameObject::Create("after", root->transform());
    auto* leafBehaviour = leaf->AddComponent<EveryFrame>(log, "leaf");
    after->AddComponent<test::Recorder>(log, "after");
    h.StepFrames(1);
    ASSERT_TRUE(leafBehaviour->routine.IsRunning());
    // A copy of the handle, because the behaviour holding the original is freed in the next step
    // and must not be read after it.
    eng::Coroutine leafRoutine = leafBehaviour->routine;
    const std::size_t objects = eng::Engine::Get().objectCount();
    killer->action = [doomed, immediate] {
      if (immediate)
        eng::DestroyImmediate(doomed);
      else
        eng::Destroy(doomed);
    };
    // From here the log holds just the step in which the object dies, which the checks below rely
    // on.
    log.Clear();
    h.StepFrames(1);

    auto logged = [&](const std::string& what) {
      // Compares the end of the line, so the frame number in front does not matter.
      return std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& l) { return l.ends_with(what); });
    };
    EXPECT_EQ(logged("leaf.Update"), !immediate);  // a deferred destroy lets the frame finish first
    EXPECT_TRUE(logged("leaf.OnDestroy"));
    EXPECT_TRUE(logged("after.Update"));
    EXPECT_FALSE(leafRoutine.IsRunning());
    EXPECT_EQ(eng::Engine::Get().objectCount(), objects - 3);  // doomed, middle and leaf
    ASSERT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0), before->transform());
    EXPECT_EQ(root->transform()->GetChild(1), after->transform());
    // "after" had index 2 behind "before" and "doomed"; the gap closes and it moves up to 1.
    EXPECT_EQ(after->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(GameObject::Find("root/doomed"), nullptr);
    EXPECT_EQ(GameObject::Find("root/after"), after);
    h.StepFrames(1);
  }
}

TEST(Lifetime, SetActiveDuringTheObjectsOwnActivationIsRefused) {
  test::EventLog log;
  test::Harness h;
  auto* parent = GameObject::Create("parent");
  auto* go = GameObject::Create("go", parent->transform());
  go->AddComponent<HookAction>(log, "a", "OnDisable", [](HookAction& self) {
    // Tries to switch the parent back on while that parent's deactivation is still walking the
    // tree.
    self.gameObject()->transform()->parent()->gameObject()->SetActive(true);
  });
  go->AddComponent<test::Recorder>(log, "b");
  log.Clear();
  // Must be in place before the SetActive call, which is what writes the error.
  eng::Log::ScopedCapture capture;
  parent->SetActive(false);
  EXPECT_FALSE(go->activeInHierarchy());
  // The refused call does not cut the walk short: "b" still gets its OnDisable and no OnEnable
  // slips in between.
  EXPECT_EQ(log.lines, (Lines{"0:a.OnDisable", "0:b.OnDisable"}));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Error, {"already being activated or deactivated"}));
  parent->SetActive(true);  // a later change goes through as usual
  EXPECT_TRUE(go->activeInHierarchy());
}

TEST(Lifetime, ChildrenMaySwitchWhileTheirParentIsActivated) {
  test::EventLog log;
  test::Harness h;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  child->AddComponent<test::Recorder>(log, "child");
  parent->SetActive(false);
  // Added while the parent is off, so OnEnable waits for SetActive(true). The parent's own
  // components come before its children, so the child is switched off before the walk gets to it.
  parent->AddComponent<HookAction>(log, "parent", "OnEnable", [child](HookAction&) { child->SetActive(false); });
  log.Clear();
  parent->SetActive(true);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(log.lines, (Lines{"0:parent.OnEnable"}));  // the child never came on
}

TEST(Lifetime, DestroyImmediateInStartEndsTheObjectBeforeItsOtherStarts) {
  test::EventLog log;
  test::Harness h;
  auto* go = GameObject::Create("go");
  go->AddComponent<HookAction>(log, "a", "Start", [](HookAction& self) { eng::DestroyImmediate(self.gameObject()); });
  go->AddComponent<test::Recorder>(log, "b");
  log.Clear();
  h.StepFrames(2);
  // Both components came on when they were added, so both get OnDisable, and that for the whole
  // object before the first OnDestroy. "b" was still waiting for its Start and never gets it.
  EXPECT_EQ(log.lines, (Lines{"1:a.Start", "1:a.OnDisable", "1:b.OnDisable", "1:a.OnDestroy", "1:b.OnDestroy"}));
}

}  // namespace
