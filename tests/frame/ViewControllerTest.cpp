/*
 * Drives canvas-group views through show and hide in a stepped headless engine and reads alpha and
 * blocksRaycasts to judge how far a fade has come. MakeView puts the group, an optional effector
 * and the view controller on one object, and the tests then move time by frames or seconds. Two
 * small behaviours wait in coroutines, one on a view's wait object and one on the full-screen
 * fade, and set a flag once they resume. Checks made with no step in between prove that an effect
 * happens inside the call itself.
 */
#include "frame/views/ViewController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/views/FadeViewController.h"
#include "frame/views/ViewControllerEffector.h"
#include "frame/views/WaitForFadeOut.h"
#include "support/Harness.h"

namespace {

using BaseFrame::ViewController;
using BaseFrame::ViewControllerEffector;

struct View {
  eng::CanvasGroup* group = nullptr;
  ViewControllerEffector* effector = nullptr;
  ViewController* view = nullptr;
};

// The group is added first, then the effector, then the view controller. The fade flag is written
// after AddComponent returns, so the effector is created with its own default and takes the
// caller's choice only afterwards.
View MakeView(bool withEffector, bool fade = true) {
  View v;
  eng::GameObject* go = eng::GameObject::CreateUI("view");
  v.group = go->AddComponent<eng::CanvasGroup>();
  if (withEffector) {
    v.effector = go->AddComponent<ViewControllerEffector>();
    v.effector->_isEnableFade = fade;
  }
  v.view = go->AddComponent<ViewController>();
  return v;
}

// Waits on a view's wait object, as a popup's caller does.
class Caller : public eng::Behaviour {
 public:
  explicit Caller(ViewController* view) : view_(view) {}
  bool resumed = false;
  void Start() override { StartRoutine(Wait()); }

 private:
  eng::Routine Wait() {
    co_await *view_->WaitFor();
    resumed = true;
  }
  ViewController* view_;
};

TEST(ViewControllerTest, EffectorHidesTheViewUntilShownAndFadesIt) {
  test::Harness h;
  View v = MakeView(true);
  EXPECT_EQ(v.group->alpha, 0);
  EXPECT_FALSE(v.group->blocksRaycasts);
  v.view->Show();
  // Three frames have to land strictly inside the fade, because both bounds below are exclusive. A
  // much shorter fade or longer frame would break this check.
  h.StepFrames(3);
  const float midway = v.group->alpha;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1);
  v.view->Show();  // already visible: the fade is not restarted
  EXPECT_EQ(v.group->alpha, midway);
  h.StepSeconds(0.2f);
  EXPECT_EQ(v.group->alpha, 1);
  EXPECT_TRUE(v.group->blocksRaycasts);
}

TEST(ViewControllerTest, WaitHoldsFromShowUntilTheHideFadeHasEnded) {
  test::Harness h;
  View v = MakeView(true);
  auto* caller = eng::GameObject::Create("caller")->AddComponent<Caller>(v.view);
  v.view->Show();
  // Half a second outlasts the show fade, so what still holds the caller here is the view being
  // open and not a running fade.
  h.StepSeconds(0.5f);
  EXPECT_FALSE(caller->resumed);
  v.view->Hide();
  EXPECT_FALSE(v.group->blocksRaycasts);  // no touches while it fades out
  // Two frames leave the hide fade unfinished, so the second Hide falls in the middle of it.
  h.StepFrames(2);
  v.view->Hide();  // already hidden: nothing, and the wait does not end early
  EXPECT_TRUE(v.view->WaitFor()->keepWaiting());
  EXPECT_FALSE(caller->resumed);
  h.StepSeconds(0.2f);
  EXPECT_EQ(v.group->alpha, 0);
  EXPECT_TRUE(caller->resumed);
}

TEST(ViewControllerTest, ShowFadeIgnoresTheTimeScaleAndHideFadeDoesNot) {
  test::Harness h;
  View v = MakeView(true);
  eng::Time::SetTimeScale(0);
  v.view->Show();
  // Scaled time stands still here, so alpha can reach 1 only if the show fade counts unscaled
  // time.
  h.StepSeconds(0.3f);
  EXPECT_EQ(v.group->alpha, 1);
  v.view->Hide();
  // A full second at scale 0 leaves alpha at 1, and the wait stays open with it. The hide fade
  // moves only once the scale is back at 1.
  h.StepSeconds(1);
  EXPECT_EQ(v.group->alpha, 1);
  EXPECT_TRUE(v.view->WaitFor()->keepWaiting());
  eng::Time::SetTimeScale(1);
  h.StepSeconds(0.3f);
  EXPECT_EQ(v.group->alpha, 0);
  EXPECT_FALSE(v.view->WaitFor()->keepWaiting());
}

TEST(ViewControllerTest, ViewWithoutEffectorFinishesItsWaitInHide) {
  test::Harness h;
  View v = MakeView(false);
  v.view->SetVisible(true);
  EXPECT_TRUE(v.view->WaitFor()->keepWaiting());
  // With no fade to wait for, the wait ends inside this call; no frame is stepped before the
  // check.
  v.view->SetVisible(false);
  EXPECT_FALSE(v.view->WaitFor()->keepWaiting());
  EXPECT_EQ(v.group->alpha, 1);  // nothing fades it
}

TEST(ViewControllerTest, WithoutFadeTheShowRegainsTouchesAndCallsBackLikeTheHide) {
  test::Harness h;
  View v = MakeView(true, false);
  int shown = 0, hidden = 0;
  // No frame is stepped in this test, so alpha, touches and the callback must all be settled
  // before Show and Hide return.
  v.effector->Show([&] { ++shown; });
  EXPECT_EQ(v.group->alpha, 1);
  EXPECT_TRUE(v.group->blocksRaycasts);
  EXPECT_EQ(shown, 1);
  v.effector->Hide([&] { ++hidden; });
  EXPECT_EQ(v.group->alpha, 0);
  EXPECT_FALSE(v.group->blocksRaycasts);
  EXPECT_EQ(hidden, 1);
  // With this flag off a shown view still lets touches through. The Show after it also passes an
  // empty callback, which must be accepted.
  v.effector->_raycastTarget = false;
  v.effector->Show({});
  EXPECT_FALSE(v.group->blocksRaycasts);
}

TEST(ViewControllerTest, EffectorWithoutCanvasGroupCallsBackAtOnce) {
  test::Harness h;
  auto* effector = eng::GameObject::CreateUI("bare")->AddComponent<ViewControllerEffector>();
  int calls = 0;
  effector->Show([&] { ++calls; });
  effector->Hide([&] { ++calls; });
  // Both callbacks ran inside their calls, so a caller chaining on them is not left waiting when
  // there is nothing to fade.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(effector->IsInteractable());
}

class FadeCaller : public eng::Behaviour {
 public:
  bool done = false;
  void Start() override { StartRoutine(Run()); }

 private:
  eng::Routine Run() {
    co_await BaseFrame::WaitForFadeOut(0.5f);
    done = true;
  }
};

TEST(FadeViewControllerTest, FadesOutHoldingTouchesAndBackIn) {
  test::Harness h;
  // The fade is one shared instance, so this test relies on finding it faded in, and it leaves it
  // that way at the end.
  auto& fade = BaseFrame::FadeViewController::Instance();
  EXPECT_TRUE(fade.IsFadeInState());
  auto* caller = eng::GameObject::Create("caller")->AddComponent<FadeCaller>();
  h.StepSeconds(0.3f);
  EXPECT_FALSE(caller->done);
  auto* group = fade.gameObject()->GetComponent<eng::CanvasGroup>();
  EXPECT_TRUE(group->blocksRaycasts);
  // The two steps add up to 0.6 seconds against a fade of 0.5: the first check falls inside the
  // fade, the second after it.
  h.StepSeconds(0.3f);
  EXPECT_TRUE(caller->done);
  EXPECT_TRUE(fade.IsFadeOutState());
  fade.FadeIn(0.2f);
  h.StepSeconds(0.3f);
  EXPECT_TRUE(fade.IsFadeInState());
  EXPECT_FALSE(group->blocksRaycasts);
}

}  // namespace
