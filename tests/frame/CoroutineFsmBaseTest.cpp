/*
 * Steps a small state machine frame by frame and compares a log of state entries and exits,
 * stamped with frame numbers, with the exact sequence expected. A ChangeState request clears
 * IsExecuteState and is only recorded; the running state coroutine sees the cleared flag when it
 * resumes, logs its exit, and the requested state enters in that same frame. The results therefore
 * depend on how many frames are stepped between calls, because the stamps count on from the start
 * of each test.
 */
#include "frame/fsm/CoroutineFsmBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "support/Harness.h"

namespace {

using BaseFrame::CoroutineFsmBase;

// Records "<frame>:<state>.<enter|exit>" so tests can see when each state ran.
class TestFsm : public CoroutineFsmBase {
 public:
  explicit TestFsm(std::vector<std::string>& log) : log_(log) {}
  using CoroutineFsmBase::ChangeState;
  // Runs inside the entry work of "Ready", before the coroutine first suspends, so a test can
  // request a change while the state is still starting.
  std::function<void()> onReadyEntry;
  int registrations = 0;

 protected:
  void ProcessCachedStates() override {
    ++registrations;
    RegisterState("Ready", [this] { return State("Ready"); });
    RegisterState("Fighting", [this] { return State("Fighting"); });
  }

 private:
  // The name is taken by value so that it lives in the coroutine frame; a reference to the
  // caller's temporary would dangle after the first suspension.
  eng::Routine State(std::string name) {
    Log(name, "enter");
    if (name == "Ready" && onReadyEntry) onReadyEntry();
    // Waiting once before the first check keeps the state alive across a frame boundary; without
    // it, a request made during entry would log the exit in the entry frame.
    co_await eng::NextFrame{};
    while (IsExecuteState) co_await eng::NextFrame{};
    Log(name, "exit");
  }
  void Log(const std::string& name, const std::string& what) {
    log_.push_back(std::to_string(eng::Time::frameCount()) + ":" + name + "." + what);
  }
  std::vector<std::string>& log_;
};

// Member order matters: the log is built first and destroyed last, so it outlives the component
// that holds a reference to it, and the harness exists before the object is created.
struct FsmFixture {
  std::vector<std::string> log;
  test::Harness h;
  TestFsm* fsm = eng::GameObject::Create("fsm")->AddComponent<TestFsm>(log);
};

TEST(CoroutineFsmBaseTest, StartsInIdleOnceEnabled) {
  FsmFixture f;
  EXPECT_EQ(f.fsm->GetCurrentState(), "Idle");
  f.h.StepFrames(3);
  EXPECT_EQ(f.fsm->GetCurrentState(), "Idle");
  EXPECT_TRUE(f.log.empty());
}

TEST(CoroutineFsmBaseTest, ChangeTakesEffectOverAFrameBoundary) {
  FsmFixture f;
  f.h.StepFrames(2);
  f.fsm->ChangeState("Ready");
  EXPECT_EQ(f.fsm->GetCurrentState(), "Idle");  // only recorded so far
  EXPECT_FALSE(f.fsm->IsExecuteState);
  f.h.StepFrames(1);
  EXPECT_EQ(f.fsm->GetCurrentState(), "Ready");
  f.fsm->ChangeState("Fighting");
  f.h.StepFrames(1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"3:Ready.enter", "4:Ready.exit", "4:Fighting.enter"}));
  EXPECT_EQ(f.fsm->GetCurrentState(), "Fighting");
  EXPECT_TRUE(f.fsm->IsExecuteState);
}

TEST(CoroutineFsmBaseTest, LastRequestOfAFrameWinsAndTheRunningStateExitsOnce) {
  FsmFixture f;
  f.fsm->ChangeState("Ready");
  f.h.StepFrames(2);
  f.log.clear();
  f.fsm->ChangeState("Fighting");
  f.fsm->ChangeState("Ready");
  f.fsm->ChangeState("Fighting");
  f.h.StepFrames(2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"3:Ready.exit", "3:Fighting.enter"}));
}

// Ready enters in frame 1 and its hook clears the flag at once. It resumes in frame 2, skips its
// loop and exits, and Fighting enters in frame 2.
TEST(CoroutineFsmBaseTest, RequestDuringEntryWorkEndsTheStateAtItsFirstCheck) {
  FsmFixture f;
  f.fsm->onReadyEntry = [&] { f.fsm->ChangeState("Fighting"); };
  f.fsm->ChangeState("Ready");
  f.h.StepFrames(2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"1:Ready.enter", "2:Ready.exit", "2:Fighting.enter"}));
}

TEST(CoroutineFsmBaseTest, UnknownStateIsAnArgumentErrorAndChangesNothing) {
  FsmFixture f;
  f.fsm->ChangeState("Ready");
  f.h.StepFrames(2);
  try {
    f.fsm->ChangeState("Casting");
    FAIL() << "expected an argument error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Casting가 존재하지 않습니다.");
  }
  // The flag is still set, so the name is checked before the running state is told to end.
  EXPECT_TRUE(f.fsm->IsExecuteState);
  f.h.StepFrames(2);
  EXPECT_EQ(f.fsm->GetCurrentState(), "Ready");
  // Idle is the base's own routine, not a registered state.
  EXPECT_THROW(f.fsm->ChangeState("Idle"), std::invalid_argument);
}

TEST(CoroutineFsmBaseTest, EnablingAgainLetsTheOldStateExitAndRestartsFromIdle) {
  FsmFixture f;
  f.fsm->ChangeState("Ready");
  f.h.StepFrames(2);
  f.fsm->SetEnabled(false);
  f.h.StepFrames(1);
  f.fsm->SetEnabled(true);
  // The states are registered anew on each enable, so registration has to tolerate names that are
  // already known.
  EXPECT_EQ(f.fsm->registrations, 2);
  f.h.StepFrames(3);
  EXPECT_EQ(f.fsm->GetCurrentState(), "Idle");
  f.fsm->ChangeState("Fighting");
  f.h.StepFrames(2);
  // One driver only: the old state exits once and the new state is entered once.
  EXPECT_EQ(f.log, (std::vector<std::string>{"1:Ready.enter", "4:Ready.exit", "7:Fighting.enter"}));
}

TEST(CoroutineFsmBaseTest, DisabledMachineStopsAfterTheRunningState) {
  FsmFixture f;
  f.fsm->ChangeState("Ready");
  f.h.StepFrames(2);
  f.fsm->SetEnabled(false);
  // The request is accepted while disabled and ends Ready in frame 3, but Fighting is not entered
  // in the frames that follow.
  f.fsm->ChangeState("Fighting");
  f.h.StepFrames(3);
  EXPECT_EQ(f.log, (std::vector<std::string>{"1:Ready.enter", "3:Ready.exit"}));
}

}  // namespace
