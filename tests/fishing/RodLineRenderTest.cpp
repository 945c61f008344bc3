/*
 * Checks how RodLineRender draws the fishing line and how RodViewController finds the rod's guides
 * and bends the rod. The curve functions are tested on plain numbers first. The Rod fixture then
 * steps the renderer through Idle, Ready, Throwing, SinkLine and Fighting and reads the points
 * back from its LineRenderer. The two guides take the first two indices there, so point k of the
 * curve sits at index 2 + k.
 */
#include "fishing/RodLineRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fishing/RodViewController.h"
#include "support/Harness.h"

namespace {

using eng::Vector3;

TEST(RodLineRenderTest, TheCatenaryStepsByTheDistanceOverTheNumberOfPoints) {
  RodLineRender::Positions points{};
  RodLineRender::CalculateLinePosition(points, {0, 0, 0}, {10, 0, 0}, 120);
  EXPECT_FLOAT_EQ(points[1].x, 0.1f);
  // The step is 10 / 100 = 0.1, although 100 points have only 99 gaps. Point 98 is therefore at
  // 9.8, and the last point is set to the end itself, which makes the final gap 0.2.
  EXPECT_FLOAT_EQ(points[98].x, 9.8f);
  EXPECT_EQ(points[99], (Vector3{10, 0, 0}));
  EXPECT_EQ(points[0], Vector3::zero());
}

TEST(RodLineRenderTest, APositiveTensionHangsTheLineAndANegativeOneBowsItUp) {
  RodLineRender::Positions hanging{}, flying{};
  RodLineRender::CalculateLinePosition(hanging, {0, 0, 0}, {0, 0, 10}, 120);
  RodLineRender::CalculateLinePosition(flying, {0, 0, 0}, {0, 0, 10}, -40);
  EXPECT_LT(hanging[50].y, 0);
  EXPECT_LT(hanging[50].y, hanging[10].y);  // deepest at the middle
  EXPECT_GT(flying[50].y, 0);
  // A catenary a * cosh(x / a) has the height a at x = 0, because cosh(0) is 1; here a is 2.
  EXPECT_FLOAT_EQ(RodLineRender::CalculateCatenary(2, 0), 2);
}

// A rod with two guides and a lure, the line drawn into its own renderer.
struct Rod {
  Rod() {
    eng::GameObject* rod = eng::GameObject::Create("Rod");
    // The order is the drawing order: the line runs through the first guide, and the curve to the
    // lure starts at the second.
    guides = {eng::GameObject::Create("LineGuide_01", rod->transform()), eng::GameObject::Create("LineGuide_02", rod->transform())};
    guides[0]->transform()->SetPosition({0, 2, 0});
    guides[1]->transform()->SetPosition({0, 3, 1});
    lure = eng::GameObject::Create("Lure");
    lure->transform()->SetPosition({0, 1, 1});
    render = rod->AddComponent<RodLineRender>();
    render->_lineRender = rod->AddComponent<eng::LineRenderer>();
    render->SetRodGuides(guides);
    render->SetLure(lure);
    render->_zoneCentre = {0, 0, 12};
    render->SetThrowReadyPosition({0, 3, -1});
    render->SetThrowFirePosition({0, 4, 0});
    // The callback holds this, so a Rod must stay where it was built and not be copied or moved.
    subscriptions.push_back(render->EnterState.Subscribe([this](const std::string& s) { entered.push_back(s); }));
  }
  int Points() const { return render->_lineRender->positionCount(); }

  test::Harness harness;
  std::vector<eng::GameObject*> guides;
  eng::GameObject* lure;
  RodLineRender* render;
  std::vector<std::string> entered;
  // Declared last and so destroyed first, while the list the callback writes to still exists.
  std::vector<eng::Disposable> subscriptions;
};

TEST(RodLineRenderTest, IdleDrawsNothingAndReadyHangsTheLineFromTheGuidesToTheLure) {
  Rod rod;
  rod.harness.StepFrames(3);
  EXPECT_EQ(rod.render->RunStateName(), "Idle");
  EXPECT_EQ(rod.Points(), 0);
  // Reset is the request that leads from Idle to Ready.
  rod.render->Reset();
  rod.harness.StepFrames(2);
  EXPECT_EQ(rod.render->RunStateName(), "Ready");
  // Two guides and the lure, joined by straight segments; the hanging curve is not used in Ready.
  ASSERT_EQ(rod.Points(), 3);
  EXPECT_EQ(rod.render->_lineRender->GetPosition(2), (Vector3{0, 1, 1}));
}

TEST(RodLineRenderTest, AThrowFliesTheLureThenSinksTheLineAndFightsOnTheCatenary) {
  Rod rod;
  rod.harness.StepFrames(1);
  std::string exited;
  auto keep = rod.render->ExitState.Subscribe([&](const std::string& s) { exited = s; });
  rod.render->FlyLure();
  rod.harness.StepFrames(2);
  EXPECT_EQ(exited, "Idle");
  EXPECT_EQ(rod.render->RunStateName(), "Throwing");
  EXPECT_EQ(rod.Points(), 2 + RodLineRender::POSITION_RESOLUTION);
  const Vector3 start = rod.lure->transform()->position();
  // The 600 frames are only an upper limit that keeps a stuck throw from looping forever.
  ASSERT_TRUE(rod.harness.StepUntil([&] { return rod.render->RunStateName() == "SinkLine"; }, 600));
  EXPECT_GT(rod.lure->transform()->position().z, start.z + 5);  // flown towards the zone
  ASSERT_TRUE(rod.harness.StepUntil([&] { return rod.render->RunStateName() == "Fighting"; }, 60));
  // Fighting skips its first frame, so the exact curve is there only after the second.
  rod.harness.StepFrames(2);
  RodLineRender::Positions hanging{};
  RodLineRender::CalculateLinePosition(hanging, rod.guides[1]->transform()->position(), rod.lure->transform()->position(), 120);
  EXPECT_EQ(rod.render->_lineRender->GetPosition(2 + 50), hanging[50]);
  // Ready is absent, because a throw goes from Idle straight to Throwing.
  EXPECT_EQ(rod.entered, (std::vector<std::string>{"", "Throwing", "SinkLine", "Fighting"}));
}

TEST(RodLineRenderTest, TheSinkingBlendStopsShortOfThePureHangingShape) {
  Rod rod;
  rod.harness.StepFrames(1);
  rod.render->FlyLure();
  ASSERT_TRUE(rod.harness.StepUntil([&] { return rod.render->RunStateName() == "SinkLine"; }, 600));
  const int drawnBefore = rod.Points();
  // The middle of the curve, where the flying and hanging shapes differ most.
  const Vector3 lastFlown = rod.render->_lineRender->GetPosition(2 + 50);
  rod.harness.StepFrames(1);  // the blend's first frame draws nothing
  EXPECT_EQ(rod.Points(), drawnBefore);
  EXPECT_EQ(rod.render->_lineRender->GetPosition(2 + 50), lastFlown);
  ASSERT_TRUE(rod.harness.StepUntil([&] { return rod.render->RunStateName() == "Fighting"; }, 60));
  RodLineRender::Positions hanging{};
  RodLineRender::CalculateLinePosition(hanging, rod.guides[1]->transform()->position(), rod.lure->transform()->position(), 120);
  // The blend ends before it reaches the full hanging shape, so the middle point is still too high
  // when Fighting begins. It drops onto the exact curve two frames later, and that small jump is
  // expected.
  EXPECT_GT(rod.render->_lineRender->GetPosition(2 + 50).y, hanging[50].y);
  rod.harness.StepFrames(1);  // Fighting waits a frame before it draws
  EXPECT_GT(rod.render->_lineRender->GetPosition(2 + 50).y, hanging[50].y);
  rod.harness.StepFrames(1);
  EXPECT_EQ(rod.render->_lineRender->GetPosition(2 + 50), hanging[50]);
}

TEST(RodLineRenderTest, AThrowWithoutALureWaitsForTheNextRequest) {
  Rod rod;
  rod.render->SetLure(nullptr);
  rod.harness.StepFrames(1);
  rod.render->FlyLure();
  rod.harness.StepFrames(3);
  EXPECT_EQ(rod.render->RunStateName(), "Throwing");
  // The state is entered even without a lure, but no point is drawn until another request comes.
  EXPECT_EQ(rod.Points(), 0);
  rod.render->Reset();
  rod.harness.StepFrames(2);
  // Only the two guides, since there is no lure to add as a third point.
  EXPECT_EQ(rod.Points(), 2);
}

TEST(RodViewControllerTest, TheGuidesAreLookedUpOnceByNameAndTheRodBends) {
  test::Harness harness;
  eng::GameObject* rod = eng::GameObject::Create("Rod");
  eng::GameObject::Create("LineGuide_01", rod->transform());
  // The slot is the number in the name minus one, so guides 01 and 07 fill slots 0 and 6 and the
  // five between stay null.
  eng::GameObject::Create("LineGuide_07", rod->transform());
  auto* view = rod->AddComponent<RodViewController>();
  auto controller = std::make_shared<eng::AnimatorController>("rod");
  controller->AddState("Bend");
  controller->AddFloat("RodX");
  controller->AddFloat("RodY");
  auto* animator = rod->AddComponent<eng::Animator>();
  animator->SetController(controller);
  view->_animator = animator;

  view->Reset();
  ASSERT_EQ(view->GetGuides().size(), 7u);
  EXPECT_NE(view->GetGuides()[0].get(), nullptr);
  EXPECT_EQ(view->GetGuides()[1].get(), nullptr);
  EXPECT_NE(view->GetGuides()[6].get(), nullptr);
  eng::GameObject::Create("LineGuide_02", rod->transform());
  view->Reset();  // already filled: not looked up again
  EXPECT_EQ(view->GetGuides()[1].get(), nullptr);

  view->SetBending(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(animator->GetFloat("RodX"), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("RodY"), 0.25f);
  view->SetNormalAnimation();
  EXPECT_FLOAT_EQ(animator->GetFloat("RodX"), 0.0f);
}

}  // namespace
