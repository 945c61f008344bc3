/*
 * Drives InGameFsm frame by frame and checks which state is current and how often each view was
 * shown and hidden. Machine builds a page of counting views and wires them to the state machine; a
 * test then asks for a state with ChangeState, steps the harness and reads the counters. A request
 * takes effect only in a later frame, so a check made before stepping still sees the old state.
 */
#include "fishing/InGameFsm.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "fishing/CastingViewController.h"
#include "fishing/FailureViewController.h"
#include "fishing/FightingViewController.h"
#include "fishing/LandingViewController.h"
#include "fishing/ResultViewController.h"
#include "support/Harness.h"

namespace {

// Counts the shows and hides the machine gives a view.
template <class View>
class Counted : public View {
 public:
  // The base Show is called by its qualified name, so a Show of the View type itself does not run,
  // yet IsVisible still follows.
  void Show() override {
    ++shown;
    BaseFrame::ViewController::Show();
  }
  void Hide() override {
    ++hidden;
    BaseFrame::ViewController::Hide();
  }
  int shown = 0;
  int hidden = 0;
};

// Views without their set-up; the fight view's wake step wants the fight model, so it is a plain view here.
struct Machine {
  Machine() {
    eng::GameObject* page = eng::GameObject::Create("InGame_Ui");
    ready = page->AddComponent<Counted<BaseFrame::ViewController>>();
    casting = eng::GameObject::Create("Casting", page->transform())->AddComponent<Counted<CastingViewController>>();
    landing = eng::GameObject::Create("Landing", page->transform())->AddComponent<Counted<LandingViewController>>();
    failure = eng::GameObject::Create("Failure", page->transform())->AddComponent<Counted<FailureViewController>>();
    fsm = page->AddComponent<InGameFsm>();
    // The null in third place leaves Fighting without a view, which AStateWithoutItsViewStillRuns
    // depends on.
    fsm->Construct(ready, casting, nullptr, landing, failure, nullptr);
  }
  void Step(int frames = 1) { harness.StepFrames(frames); }

  // Built before the constructor body runs, so it exists when the first GameObject is created.
  test::Harness harness;
  Counted<BaseFrame::ViewController>* ready;
  Counted<CastingViewController>* casting;
  Counted<LandingViewController>* landing;
  Counted<FailureViewController>* failure;
  InGameFsm* fsm;
};

TEST(InGameFsmTest, StateNamesAreTheEnumerationsTexts) {
  EXPECT_EQ(ToString(InGameState::Idle), "Idle");
  EXPECT_EQ(ToString(InGameState::Casting), "Casting");
  // Pins the number itself, so a state inserted ahead of Casting fails here.
  EXPECT_EQ(static_cast<int>(InGameState::Casting), 3);
  EXPECT_EQ(InGameStateFromName("Success"), InGameState::Success);
  EXPECT_EQ(InGameStateFromName(""), std::nullopt);
}

TEST(InGameFsmTest, EachStateShowsItsViewAndHidesItInTheFrameAfterAChange) {
  Machine m;
  m.Step();
  m.fsm->ChangeState(InGameState::Ready);
  m.Step();
  EXPECT_TRUE(m.fsm->IsInState(InGameState::Ready));
  EXPECT_EQ(m.ready->shown, 1);
  m.fsm->ChangeState(InGameState::Casting);
  EXPECT_TRUE(m.fsm->IsInState(InGameState::Ready));  // the current name follows once the old routine ended
  m.Step();
  EXPECT_EQ(m.ready->hidden, 1);
  EXPECT_TRUE(m.fsm->IsInState(InGameState::Casting));
  EXPECT_EQ(m.casting->shown, 1);
  EXPECT_TRUE(m.casting->IsVisible);
}

TEST(InGameFsmTest, LandingAndFailureAreRegisteredAndShowTheirViews) {
  Machine m;
  m.Step();
  m.fsm->ChangeState(InGameState::Landing);
  // One frame is enough for a change, as the test above shows; the second proves that a running
  // state does not show its view again every frame.
  m.Step(2);
  EXPECT_EQ(m.landing->shown, 1);
  m.fsm->ChangeState(InGameState::Failure);
  m.Step(2);
  EXPECT_EQ(m.landing->hidden, 1);
  EXPECT_EQ(m.failure->shown, 1);
}

TEST(InGameFsmTest, IdleCannotBeAskedForByName) {
  Machine m;
  m.Step();
  EXPECT_THROW(m.fsm->ChangeState(InGameState::Idle), std::invalid_argument);
}

TEST(InGameFsmTest, ASecondChangeBeforeTheFirstIsNoticedOnlyReplacesTheNextState) {
  Machine m;
  m.Step();
  m.fsm->ChangeState(InGameState::Ready);
  m.Step(2);
  // Both requests fall between two frames. Landing overwrites Casting before the Ready routine
  // looks, so Ready is hidden once and Casting is never shown.
  m.fsm->ChangeState(InGameState::Casting);
  m.fsm->ChangeState(InGameState::Landing);
  m.Step(2);
  EXPECT_EQ(m.ready->hidden, 1);
  EXPECT_EQ(m.casting->shown, 0);
  EXPECT_EQ(m.landing->shown, 1);
  EXPECT_TRUE(m.fsm->IsInState(InGameState::Landing));
}

TEST(InGameFsmTest, AStateWithoutItsViewStillRuns) {
  Machine m;
  m.Step();
  m.fsm->ChangeState(InGameState::Fighting);  // no fight view was handed over
  m.Step(2);
  EXPECT_TRUE(m.fsm->IsInState(InGameState::Fighting));
  // Leaving matters as much as entering: there is no view to hide on the way out.
  m.fsm->ChangeState(InGameState::Ready);
  m.Step(2);
  EXPECT_TRUE(m.fsm->IsInState(InGameState::Ready));
}

TEST(InGameFsmTest, TheHooksWithoutBehaviourNeverCallBack) {
  Machine m;
  bool called = false;
  m.fsm->TryShowAd([&] { called = true; });
  // A true result does not mean the callback ran, so a caller must not wait for it.
  EXPECT_TRUE(m.fsm->TryShowReview([&] { called = true; }));
  EXPECT_FALSE(called);
}

}  // namespace
