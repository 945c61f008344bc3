// The in-game page whose template carries the guided cast's machine: the page takes it as its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/CastFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Templates.h"
#include "fishing/InGamePageLayout.h"
#include "fishing/ResultViewController.h"
#include "fishing/TutorialFsm.h"
#include "frame/navigation/FlowNavigationHelper.h"

namespace {

using BaseFrame::FlowNavigationHelper;

// Notes every state the page's machine passes through, once per frame.
class StateTrail : public eng::Behaviour {
 public:
  void Update() override {
    const InGameFsm* fsm = gameObject()->GetComponent<InGameFsm>();
    if (fsm && (seen.empty() || seen.back() != fsm->GetCurrentState())) seen.push_back(fsm->GetCurrentState());
  }
  std::vector<std::string> seen;
};

void CarryTheGuidedCast() {
  eng::Templates::Register(InGamePageLayout::kTemplateName, [](eng::Transform* parent) {
    eng::GameObject* page = InGamePageLayout::Build(parent);
    page->AddComponent<TutorialFsm>();
    page->AddComponent<StateTrail>();
    return page;
  });
}

class GuidedCastTest : public ::testing::Test {
 protected:
  test::CastFixture game{7, CarryTheGuidedCast};
};

TEST_F(GuidedCastTest, ThePageTakesTheTemplatesGuidedMachineAndTheBackKeyDoesNothing) {
  ASSERT_TRUE(game.ready);
  ASSERT_NE(dynamic_cast<TutorialFsm*>(game.Fsm()), nullptr);
  const int history = FlowNavigationHelper::GetHistoryCount();
  game.BackKey();
  EXPECT_FALSE(FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Popup_Ui));  // no exit popup
  game.Pull();
  ASSERT_TRUE(game.InState(InGameState::Casting));
  game.BackKey();
  EXPECT_FALSE(FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Menu_Popup));
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), history);
}

TEST_F(GuidedCastTest, ALandedCastRunsTheGuidedMachineThroughItsStates) {
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  game.Pull();
  game.harness.StepFrames(40);
  game.Release();
  ASSERT_TRUE(game.StepUntil([&] { return fm.m_nPhase == 2; }, 60 * 10));
  ASSERT_TRUE(game.Hook());
  game.FightByGauge(60 * 120);
  ASSERT_EQ(fm.m_nPhase, 4);
  game.Reel(false, 1);
  ASSERT_TRUE(game.StepUntil([&] { return fm.m_nPhase == 7; }, 60 * 10));
  const auto& seen = game.Page()->gameObject()->GetComponent<StateTrail>()->seen;
  // The fight goes from its fight view straight to the result; Landing is the machine's, asked for by nobody.
  EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Ready", "Casting", "Fighting", "Success"}));
  EXPECT_TRUE(game.Page()->_resultVc->IsVisible);
}

}  // namespace
