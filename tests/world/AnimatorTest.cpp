/*
 * Checks the Animator's state machine by stepping a simulated world a quarter of a second at a
 * time and comparing the current state, the animated height and a log of callbacks with
 * hand-computed values. The fixture gives a test its own controller and an Animator on a new
 * object, with a StateLog that appends text to a vector the fixture owns. A state change asked for
 * by Play, CrossFade or a parameter happens at the next StepFrames, so tests make the request,
 * step, then read. Quarter seconds are exact in binary, so times can be compared as printed text.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Harness.h"
#include "tests/world/CapturedLog.h"

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::Animator;
using eng::AnimatorController;
using eng::AnimatorStateInfo;
using eng::WrapMode;

// Idle lasts four of these frames and Run two, so one frame moves normalized time by 0.25 or 0.5.
// The frame numbers and times expected below depend on this value.
constexpr float kFrame = 0.25f;

// Writes "<frame>:<enter|exit>:<state>:<length>:<normalized time>" for each callback.
class StateLog : public eng::StateMachineBehaviour {
 public:
  explicit StateLog(std::vector<std::string>& lines) : lines_(lines) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { Add("enter", info, layer); }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { Add("exit", info, layer); }

 private:
  void Add(const char* what, const AnimatorStateInfo& info, int layer) {
    // IsName is tried against the three states MakeController adds; a state by another name would
    // be logged as "?".
    const char* name = info.IsName("Idle") ? "Idle" : info.IsName("Run") ? "Run" : info.IsName("Jump") ? "Jump" : "?";
    char line[96];
    std::snprintf(line, sizeof line, "%d:%s:%s:%g:%g:%d", eng::Time::frameCount(), what, name, info.length,
                  info.normalizedTime, layer);
    lines_.push_back(line);
  }
  // A reference, not a copy: the vector must stay alive for as long as callbacks can arrive.
  std::vector<std::string>& lines_;
};

// Idle: one second, loops, y 0. Run: half a second, once, y 1, event "Footstep" at 0.25.
// Jump: an empty state. Parameters: trigger Go, bool Grounded, float Speed, int Mode.
std::shared_ptr<AnimatorController> MakeController() {
  // The two clips hold constant heights, 0 and 1, so while they blend, y equals the weight of Run.
  auto idle = std::make_shared<AnimationClip>("idle", WrapMode::Loop);
  idle->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 1, 0));
  auto run = std::make_shared<AnimationClip>("run", WrapMode::Once);
  run->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 0.5f, 1));
  run->AddEvent({0.25f, "Footstep", "left", 0.5f, 3});
  auto controller = std::make_shared<AnimatorController>("fish");
  controller->AddState("Idle", idle);
  controller->AddState("Run", run);
  controller->AddState("Jump");
  controller->AddTrigger("Go");
  controller->AddBool("Grounded", true);
  controller->AddFloat("Speed");
  controller->AddInt("Mode");
  return controller;
}

// Builds a fresh controller for each test, so transitions added in one test do not leak into
// another. Members are constructed in order, so the harness exists before SetUp creates the
// object.
class AnimatorTest : public ::testing::Test {
 protected:
  std::vector<std::string> log_;  // written by listeners: outlives the harness
  test::Harness harness_{kFrame};
  std::shared_ptr<AnimatorController> controller_ = MakeController();
  Animator* animator_ = nullptr;

  void SetUp() override {
    animator_ = eng::GameObject::Create("camera")->AddComponent<Animator>();
    animator_->SetController(controller_);
    // Added without a state name, this listener hears every state; a name as second argument
    // narrows it to one.
    animator_->AddBehaviour(std::make_shared<StateLog>(log_));
  }
  // The clips' curves have an empty path, which drives the Animator's own object, so its local
  // height shows the pose.
  float y() const { return animator_->transform()->localPosition().y; }
  int current() const { return animator_->GetCurrentAnimatorStateInfo(0).shortNameHash; }
};

TEST(AnimatorHash, IsCrc32OfTheName) {
  // The standard check value of CRC-32 for these nine digits. It has the top bit set, so as an int
  // it is negative, hence the cast.
  EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
  EXPECT_EQ(Animator::StringToHash("Fighting"), Animator::StringToHash(std::string("Fight") + "ing"));
  EXPECT_NE(Animator::StringToHash("Fighting"), Animator::StringToHash("fighting"));
  EXPECT_EQ(Animator::StringToHash(""), 0);
}

TEST_F(AnimatorTest, EntersTheDefaultStateThenReportsExitAndEnterInOrder) {
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));  // before the first step too
  harness_.StepFrames(2);
  animator_->Play("Run");
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));  // applied at the next step
  harness_.StepFrames(1);
  EXPECT_EQ(current(), Animator::StringToHash("Run"));
  // Idle is entered in frame 1 and has run two frames when frame 3 replaces it, so it exits at
  // 0.5. Run is entered at 0 and then advances within that same frame, which is why its normalized
  // time reads 0.25 / 0.5 = 0.5 afterwards.
  EXPECT_EQ(log_, (std::vector<std::string>{"1:enter:Idle:1:0:0", "3:exit:Idle:1:0.5:0", "3:enter:Run:0.5:0:0"}));
  AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_TRUE(info.IsName("Base Layer.Run"));
  EXPECT_FALSE(info.loop);
  EXPECT_FLOAT_EQ(y(), 1.0f);
}

// Idle stands at 0.5 after two frames. Play without a time lets it go on to 0.75 and reports
// nothing, while an explicit 0 restarts it, so one more frame gives 0.25 and the log gains an exit
// and an enter.
TEST_F(AnimatorTest, PlayingTheCurrentStateCarriesOnUnlessATimeIsGiven) {
  harness_.StepFrames(2);
  animator_->Play("Idle");
  harness_.StepFrames(1);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  animator_->Play("Idle", 0, 0.0f);
  harness_.StepFrames(1);
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_EQ(log_.size(), 3u);  // enter, then exit and enter again
}

TEST_F(AnimatorTest, NonLoopingStateHoldsItsLastFrameAndTimeRunsOn) {
  animator_->Play("Run");
  harness_.StepFrames(4);
  // Four frames are one second, twice Run's length. Normalized time is not clamped at 1, although
  // the pose is.
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
  EXPECT_FLOAT_EQ(y(), 1.0f);
}

// The fade lasts 0.5 s, two frames. After the first the weight is 0.25 / 0.5, so y is 0.5 and Idle
// is still current; after the second Run takes over. Unlike with Play, the new state's enter comes
// before the old state's exit, because both run during the fade.
TEST_F(AnimatorTest, CrossFadeBlendsAndSwitchesWhenTheDurationIsOver) {
  harness_.StepFrames(1);
  animator_->CrossFade("Run", 0.5f);  // half of Idle's second
  harness_.StepFrames(1);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Run"));
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));
  EXPECT_FLOAT_EQ(y(), 0.5f);
  harness_.StepFrames(1);
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_EQ(current(), Animator::StringToHash("Run"));
  EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).shortNameHash, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"1:enter:Idle:1:0:0", "2:enter:Run:0.5:0:0", "3:exit:Idle:1:0.75:0"}));
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeCountsSeconds) {
  harness_.StepFrames(1);
  animator_->CrossFadeInFixedTime("Run", 1.0f);
  harness_.StepFrames(3);
  EXPECT_TRUE(animator_->IsInTransition(0));
  // Three frames cover 0.75 of the one-second fade; the fourth completes it.
  EXPECT_FLOAT_EQ(y(), 0.75f);
  harness_.StepFrames(1);
  EXPECT_FALSE(animator_->IsInTransition(0));
}

TEST_F(AnimatorTest, TriggerTransitionFiresOnceAndUsesTheTriggerUp) {
  auto& go = controller_->AddTransition("Idle", "Run");
  go.conditions.push_back({"Go", eng::AnimatorCondition::Mode::If});
  controller_->AddTransition("Run", "Idle").hasExitTime = true;  // back after Run's half second
  harness_.StepFrames(2);
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));
  animator_->SetTrigger("Go");
  // GetBool reads a trigger too, so the test can see it pending here and used up once the
  // transition has fired.
  EXPECT_TRUE(animator_->GetBool("Go"));
  harness_.StepFrames(1);
  EXPECT_EQ(current(), Animator::StringToHash("Run"));
  EXPECT_FALSE(animator_->GetBool("Go"));
  harness_.StepFrames(2);
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));
  // Another whole second in Idle: a trigger that was still set would have sent it back to Run.
  harness_.StepFrames(4);
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));
}

// Conditions on one transition must hold together: Speed 0.9 passes the 0.5 threshold, but Idle
// stays until Mode is 2 as well. Grounded starts true, which holds back the any-state transition
// until it is cleared.
TEST_F(AnimatorTest, ConditionsOnNumbersAndAnyStateTransitions) {
  auto& toJump = controller_->AddAnyStateTransition("Jump");
  toJump.conditions.push_back({"Grounded", eng::AnimatorCondition::Mode::IfNot});
  auto& toRun = controller_->AddTransition("Idle", "Run");
  toRun.conditions.push_back({"Speed", eng::AnimatorCondition::Mode::Greater, 0.5f});
  toRun.conditions.push_back({"Mode", eng::AnimatorCondition::Mode::Equals, 2});
  animator_->SetFloat("Speed", 0.9f);
  harness_.StepFrames(2);
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));  // Mode is still 0
  animator_->SetInteger("Mode", 2);
  harness_.StepFrames(1);
  EXPECT_EQ(current(), Animator::StringToHash("Run"));
  animator_->SetBool("Grounded", false);
  harness_.StepFrames(2);
  EXPECT_EQ(current(), Animator::StringToHash("Jump"));  // and stays: no transition to itself
  // Jump has no clip to take a length from, so it reports this constant.
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, eng::AnimatorControllerState::kEmptyLength);
}

TEST_F(AnimatorTest, ClipEventsCallTheNamedHandler) {
  std::vector<std::string> calls;
  animator_->AddEventHandler("Footstep", [&](const eng::AnimationEvent& e) {
    calls.push_back(e.stringParameter + ":" + std::to_string(e.intParameter) + "@" +
                    std::to_string(eng::Time::frameCount()));
  });
  animator_->Play("Run");
  harness_.StepFrames(4);
  // Played before the first step, Run is entered in frame 1 and reaches 0.25 s there.
  EXPECT_EQ(calls, (std::vector<std::string>{"left:3@1"}));
  // The handler captures the local vector by reference, and the Animator outlives this function,
  // so it is removed before the vector goes.
  animator_->RemoveEventHandler("Footstep");
}

TEST_F(AnimatorTest, StateListenerHearsOnlyItsStateAndIsFoundByType) {
  std::vector<std::string> runOnly;
  animator_->AddBehaviour(std::make_shared<StateLog>(runOnly), "Run");
  harness_.StepFrames(1);
  animator_->Play("Run");
  harness_.StepFrames(1);
  animator_->Play("Idle");
  harness_.StepFrames(1);
  EXPECT_EQ(runOnly, (std::vector<std::string>{"2:enter:Run:0.5:0:0", "3:exit:Run:0.5:0.5:0"}));
  // The search by type finds the fixture's listener, which hears every state, as well as the one
  // bound to Run.
  EXPECT_EQ(animator_->GetBehaviours<StateLog>().size(), 2u);
}

// Messages are held to one per unknown name, not one per call: Play and CrossFade share the one
// for 'Nope', and neither the second SetFloat nor the GetFloat adds to the one for 'Missing'.
TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndNothingChanges) {
  harness_.StepFrames(1);
  world_test::CapturedLog log;
  animator_->Play("Nope");
  animator_->CrossFade("Nope", 0.1f);
  animator_->SetFloat("Missing", 1);
  animator_->SetFloat("Missing", 2);
  animator_->SetTrigger("Speed");  // a float, not a trigger
  // Run exists, so it is the layer index alone that makes this call fail.
  animator_->Play("Run", 3);
  harness_.StepFrames(2);
  EXPECT_EQ(current(), Animator::StringToHash("Idle"));
  EXPECT_EQ(animator_->GetFloat("Missing"), 0.0f);
  EXPECT_EQ(log.Count("no state 'Nope'"), 1);
  EXPECT_EQ(log.Count("no parameter 'Missing'"), 1);
  EXPECT_EQ(log.Count("'Speed' is a float, not a trigger"), 1);
  EXPECT_EQ(log.Count("layer 3"), 1);
}

TEST_F(AnimatorTest, EventWithoutAHandlerIsLoggedOnce) {
  world_test::CapturedLog log;
  for (int i = 0; i < 3; ++i) {
    // The explicit 0 restarts Run on every pass, so the event at 0.25 s comes up three times.
    // Without it, playing the state that is already current would just carry on past the event.
    animator_->Play("Run", 0, 0.0f);
    harness_.StepFrames(2);
  }
  EXPECT_EQ(log.Count("'Footstep'"), 1);
}

// Uses its own harness, since the fixture would attach a controller. A Play call and two frames
// together give one message, and the state queries answer with hash 0 and no transition.
TEST(Animator, WithoutControllerItLogsAndDoesNothing) {
  test::Harness h(kFrame);
  auto* animator = eng::GameObject::Create("bare")->AddComponent<Animator>();
  world_test::CapturedLog log;
  animator->Play("Idle");
  h.StepFrames(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(log.Count("has no controller"), 1);
}

}  // namespace
