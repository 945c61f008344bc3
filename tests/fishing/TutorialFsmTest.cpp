/*
 * Checks TutorialFsm, the state machine of the guided cast, and the dialogue view that pauses the
 * game. Views wires the machine through its public view fields, and OnlyShown tells whether
 * exactly the expected view is visible. ChangeState writes its log line at once, but the state and
 * the views change in the next frame, so the tests step one frame between a request and its check.
 */
#include "fishing/TutorialFsm.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "fishing/CastingViewController.h"
#include "fishing/LandingViewController.h"
#include "fishing/ResultViewController.h"
#include "fishing/TutorialViewController.h"
#include "support/Harness.h"

namespace {

using State = TutorialFsm::FsmState;

// The phase views without their set-up; the fight and result views want the fight model, so their
// states run without a view here.
struct Views {
  Views() {
    eng::GameObject* page = eng::GameObject::Create("InGame_Ui");
    ready = page->AddComponent<BaseFrame::ViewController>();
    casting = eng::GameObject::Create("Casting", page->transform())->AddComponent<CastingViewController>();
    landing = eng::GameObject::Create("Landing", page->transform())->AddComponent<LandingViewController>();
    fsm = page->AddComponent<TutorialFsm>();
    fsm->ReadyVc = ready;
    fsm->CastingVc = casting;
    fsm->LandingVc = landing;
  }
  // Null means that no view may be visible. Counting all three also catches a view left over from
  // the previous state.
  bool OnlyShown(BaseFrame::ViewController* view) const {
    int shown = 0;
    // The list needs one pointer type, so the derived views are cast to the base.
    for (const BaseFrame::ViewController* v : {ready, static_cast<BaseFrame::ViewController*>(casting), static_cast<BaseFrame::ViewController*>(landing)}) shown += v->IsVisible ? 1 : 0;
    return view ? view->IsVisible && shown == 1 : shown == 0;
  }

  test::Harness harness;
  BaseFrame::ViewController* ready;
  CastingViewController* casting;
  LandingViewController* landing;
  TutorialFsm* fsm;
};

TEST(TutorialFsmTest, TheStatesAreNumberedInOrderWithoutAFailure) {
  // These numbers differ from InGameState, where Casting is 3, so a value must not be cast from
  // one enumeration to the other.
  EXPECT_EQ(static_cast<int>(State::Idle), 0);
  EXPECT_EQ(static_cast<int>(State::Success), 5);
  EXPECT_EQ(TutorialFsm::ToString(State::Fighting), "Fighting");
  // Both are static and must answer before any machine exists.
  EXPECT_FALSE(TutorialFsm::IsCompleted());
  EXPECT_FALSE(TutorialFsm::IsPlaying());
}

// The guided cast through all its states: each shows only its own view, the last one is hidden in
// the frame after the change.
TEST(TutorialFsmTest, AGuidedCastRunsThroughEveryStateShowingOneViewAtATime) {
  Views v;
  v.harness.StepFrames(1);
  EXPECT_EQ(v.fsm->GetCurrentState(), "Idle");
  EXPECT_TRUE(v.OnlyShown(nullptr));
  // A null view marks a state that shows nothing, which proves that the view before it was hidden.
  // Idle may be asked for here, while InGameFsm refuses it.
  const std::pair<State, BaseFrame::ViewController*> steps[] = {
      {State::Ready, v.ready},       {State::Casting, v.casting}, {State::Fighting, nullptr},
      {State::Landing, v.landing},   {State::Success, nullptr},   {State::Idle, nullptr}};
  for (const auto& [state, view] : steps) {
    v.fsm->ChangeState(state);
    v.harness.StepFrames(1);
    EXPECT_EQ(v.fsm->GetCurrentState(), TutorialFsm::ToString(state));
    EXPECT_TRUE(v.OnlyShown(view)) << TutorialFsm::ToString(state);
  }
}

TEST(TutorialFsmTest, TheChangeIsLoggedWithTheStatesNameBeforeItTakesEffect) {
  Views v;
  v.harness.StepFrames(1);
  // Starts after the first frame, so lines logged at start-up are not captured.
  eng::Log::ScopedCapture capture;
  v.fsm->ChangeState(State::Success);
  ASSERT_FALSE(capture.Lines().empty());
  EXPECT_NE(capture.Lines().back().text.find("[FSM] Change : Success"), std::string::npos);
  EXPECT_EQ(v.fsm->GetCurrentState(), "Idle");
}

TEST(TutorialFsmTest, TheFightsFailureIsNoStateOfTheGuidedCast) {
  Views v;
  v.harness.StepFrames(1);
  EXPECT_THROW(v.fsm->ChangeState(InGameState::Failure), std::invalid_argument);
  // Also shows that the refused request left the machine usable.
  v.fsm->ChangeState(InGameState::Landing);  // the fight's changes reach it by name
  v.harness.StepFrames(1);
  EXPECT_TRUE(v.OnlyShown(v.landing));
}

TEST(TutorialFsmTest, TheDialogueStopsTheGameWhileItFadesIn) {
  test::Harness harness;
  auto* dialogue = eng::GameObject::Create("Tutorial")->AddComponent<TutorialViewController>();
  dialogue->OpenDialog();
  EXPECT_TRUE(dialogue->IsVisible);
  dialogue->SetFadeInScale();
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  // The time scale belongs to the whole engine, so a dialogue that never fades out would leave the
  // game stopped.
  dialogue->SetFadeOutScale();
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  dialogue->CloseDialog();
  EXPECT_FALSE(dialogue->IsVisible);
}

}  // namespace
