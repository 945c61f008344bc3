/*
 * Drives a real Animator through a small camera controller and checks what SmartAnimator, its wait
 * objects, BF_Camera and AnimationEventObserver make of it. State changes travel from the Animator
 * through the SmartStateBehaviour to SmartAnimator, and from there to callbacks and waits. A Play
 * call takes effect only when the harness steps a frame, so the tests alternate requests and
 * steps. The observer test at the end needs no animator and calls the event entry point directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/services/Log.h"
#include "frame/anim/AnimationEventObserver.h"
#include "frame/anim/SmartAnimator.h"
#include "frame/anim/SmartStateBehaviour.h"
#include "frame/anim/WaitForAnimatorStateEnter.h"
#include "frame/anim/WaitForAnimatorStateExit.h"
#include "frame/camera/BF_Camera.h"
#include "frame/camera/CameraAnimationState.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

// A camera rig: Management (default, 1 s loop), CastingIdle (0.5 s) and Fighting (no clip),
// each state reporting through a SmartStateBehaviour.
std::shared_ptr<eng::AnimatorController> CameraController() {
  auto controller = std::make_shared<eng::AnimatorController>("camera");
  auto management = std::make_shared<eng::AnimationClip>("Management", eng::WrapMode::Loop);
  management->SetLength(1.0f);
  auto casting = std::make_shared<eng::AnimationClip>("CastingIdle", eng::WrapMode::Once);
  casting->SetLength(0.5f);
  controller->AddState("Management", management);
  controller->AddState("CastingIdle", casting);
  controller->AddState("Fighting");
  return controller;
}

// Waits for CastingIdle to be entered, then left, noting the frame of each.
class CameraScript : public eng::Behaviour {
 public:
  // Must be set before the first step: the routine begun in Start dereferences it at once.
  SmartAnimator* animator = nullptr;
  int enteredFrame = -1;
  int leftFrame = -1;
  void Start() override { StartRoutine(Run()); }

 private:
  eng::Routine Run() {
    co_await WaitForAnimatorStateEnter(*animator, CameraAnimationState::CastingIdle);
    enteredFrame = eng::Time::frameCount();
    // This wait is built only after the first one has ended, so it watches for the exit that
    // follows that entry.
    co_await WaitForAnimatorStateExit(*animator, CameraAnimationState::CastingIdle);
    leftFrame = eng::Time::frameCount();
  }
};

class SmartAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* rig = eng::GameObject::Create("camera");
    animator_ = rig->AddComponent<eng::Animator>();
    animator_->SetController(CameraController());
    // Attached without a state name, so one shared behaviour reports for all three states.
    animator_->AddBehaviour(std::make_shared<SmartStateBehaviour>());
    smart_ = rig->AddComponent<SmartAnimator>();
  }

  // As a member it is built before SetUp runs, so the engine is ready when the rig is created. The
  // two pointers below are not owned by the fixture.
  test::Harness harness_;
  eng::Animator* animator_ = nullptr;
  SmartAnimator* smart_ = nullptr;
};

TEST_F(SmartAnimatorTest, RoutineWaitsForTheStateToBeEnteredAndLeft) {
  auto* script = eng::GameObject::Create("script")->AddComponent<CameraScript>();
  script->animator = smart_;
  // Frames 1 to 3 pass in Management, so the routine is still held at its first wait.
  harness_.StepFrames(3);
  EXPECT_EQ(script->enteredFrame, -1);
  smart_->Play(CameraAnimationState::CastingIdle);
  harness_.StepFrames(1);  // frame 4: the animator enters the state after the routines ran
  EXPECT_EQ(script->enteredFrame, -1);
  harness_.StepFrames(1);
  // Play was called after frame 3, the state was entered late in frame 4, and the routine sees it
  // when it runs in frame 5.
  EXPECT_EQ(script->enteredFrame, 5);
  smart_->CrossFade(CameraAnimationState::Fighting, 0.1f);
  // The exact frame of the exit is left open because of the 0.1 s fade; 30 frames is only the
  // limit after which the test gives up.
  EXPECT_TRUE(harness_.StepUntil([&] { return script->leftFrame != -1; }, 30));
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo().shortNameHash, eng::Animator::StringToHash("Fighting"));
}

TEST_F(SmartAnimatorTest, AStateEnteredBeforeAnyoneListensCountsForNothing) {
  harness_.StepFrames(1);  // Management entered, no stream yet
  // Built by hand and polled, with no coroutine around it. It starts listening here, after the
  // entry of frame 1, and entries are not replayed.
  WaitForAnimatorStateEnter wait(*smart_, CameraAnimationState::Management);
  harness_.StepFrames(3);
  EXPECT_TRUE(wait.keepWaiting());
  smart_->Play(CameraAnimationState::CastingIdle);
  harness_.StepFrames(1);
  EXPECT_TRUE(wait.keepWaiting());
  // Management has to be left through CastingIdle first, so that this Play produces a new entry.
  smart_->Play(CameraAnimationState::Management);
  harness_.StepFrames(1);
  EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(SmartAnimatorTest, StateCallbacksRunAtEveryEntryOncePerAttachment) {
  int entries = 0;
  int exits = 0;
  SmartAnimatorState casting = smart_->CreateSmartAnimatorState(CameraAnimationState::CastingIdle);
  auto count = [&entries] { ++entries; };
  casting.OnStateEnter(count);
  // The same callable attached again is not merged with the first: 2 rounds x 2 attachments = 4
  // entries, against 2 exits for the single exit callback.
  casting.OnStateEnter(count);
  casting.OnStateExit([&exits] { ++exits; });
  casting.OnStateExit(nullptr);  // a missing callback is skipped
  for (int round = 0; round < 2; ++round) {
    smart_->Play(CameraAnimationState::CastingIdle);
    // The step lets the entry happen before the next Play asks for another state; without it the
    // round might never enter CastingIdle.
    harness_.StepFrames(1);
    smart_->Play(CameraAnimationState::Management);
    harness_.StepFrames(1);
  }
  EXPECT_EQ(entries, 4);
  EXPECT_EQ(exits, 2);
}

TEST_F(SmartAnimatorTest, AnimationLengthIsThatOfTheClipNamedAfterTheState) {
  EXPECT_FLOAT_EQ(smart_->GetAnimationLength(CameraAnimationState::CastingIdle), 0.5f);
  // Fighting has no clip to look up, so its length is zero rather than an error.
  EXPECT_FLOAT_EQ(smart_->GetAnimationLength(CameraAnimationState::Fighting), 0.0f);
}

TEST_F(SmartAnimatorTest, CameraChangesOnlyToAnotherStateButAlwaysHandsTheStateOut) {
  eng::GameObject* rig = smart_->gameObject();
  auto* camera = rig->AddComponent<BF_Camera>();
  camera->_smartAnimator = smart_;
  harness_.StepFrames(1);
  int managementEntries = 0;
  // The returned state can be listened to even though nothing is played, so callers can chain
  // callbacks without checking for a change.
  camera->ChangeAnimation(CameraAnimationState::Management, false).OnStateEnter([&] { ++managementEntries; });
  harness_.StepFrames(2);
  EXPECT_EQ(managementEntries, 0);  // already current: nothing played
  SmartAnimatorState casting = camera->ChangeAnimation(CameraAnimationState::CastingIdle, true);
  EXPECT_EQ(casting.stateName(), "CastingIdle");
  // The field changes within the call, before any frame is stepped.
  EXPECT_EQ(camera->_curAnimationState, CameraAnimationState::CastingIdle);
  harness_.StepFrames(1);
  // With true as the second argument the change is a blend, still under way one frame later.
  EXPECT_TRUE(animator_->IsInTransition());
}

TEST(AnimationEventObserverTest, KeepsTheFirstHandlerOfAKeyAndLogsTheSecond) {
  test::Harness harness;
  auto* observer = eng::GameObject::Create("fx")->AddComponent<AnimationEventObserver>();
  std::vector<std::string> calls;
  // Must exist before the second Register, whose error it has to catch.
  eng::Log::ScopedCapture capture;
  observer->Register("Splash", [&] { calls.push_back("first"); });
  observer->Register("Splash", [&] { calls.push_back("second"); });
  // A null handler is accepted; its event below does nothing, just like that of an unknown key.
  observer->Register("Silent", nullptr);
  observer->OnAnimationEvent("Splash");
  observer->OnAnimationEvent("Silent");
  observer->OnAnimationEvent("Unknown");
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Error, {"Splash는 이미 등록되어 있는 키 이다"}));
  observer->Unregister("Splash");
  // The first call removed the key, so this one finds nothing and logs the error checked below.
  observer->Unregister("Splash");
  observer->OnAnimationEvent("Splash");
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Error, {"Splash는 이미 등록되어 있지 않은 키 이다"}));
}

}  // namespace
