// The in-game page's back key and pause, on the real game scene.
#include <gtest/gtest.h>

#include "e2e/CastFixture.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/views/ViewController.h"
#include "frame/views/ViewControllerEffector.h"

namespace {

using BaseFrame::ePopupUi;
using BaseFrame::FlowNavigationHelper;

bool MenuOpen() { return FlowNavigationHelper::HasPopup(ePopupUi::Menu_Popup); }
bool CommonPopupOpen() { return FlowNavigationHelper::HasPopup(ePopupUi::Popup_Ui); }

// The menu popup is a lobby screen; the page only pushes it, so a bare one serves here.
void RegisterMenuPopup() {
  eng::Templates::Register("Menu_Popup", [](eng::Transform* parent) {
    eng::GameObject* screen = eng::GameObject::CreateUI("Menu_Popup", parent);
    screen->AddComponent<eng::CanvasGroup>();
    screen->AddComponent<BaseFrame::ViewControllerEffector>();
    screen->AddComponent<BaseFrame::ViewController>();
    return screen;
  });
}

// Before the game comes up: the screen pool takes its templates at start-up.
struct MenuPopupTemplate {
  MenuPopupTemplate() { RegisterMenuPopup(); }
};

class InGamePageTest : public ::testing::Test {
 protected:
  MenuPopupTemplate menu;
  void Pause(bool paused) {
    eng::Engine::Get().PushEvent(eng::PlatformEvent::Of(paused ? eng::PlatformEvent::Type::Pause : eng::PlatformEvent::Type::Resume));
    game.harness.StepFrames(1);
  }
  test::CastFixture game;
};

TEST_F(InGamePageTest, TheBackKeyInReadyOpensTheExitPopupAndNeverClosesThePage) {
  ASSERT_TRUE(game.ready);
  game.BackKey();
  EXPECT_TRUE(CommonPopupOpen());
  EXPECT_TRUE(FlowNavigationHelper::HasPage(BaseFrame::ePageUi::InGame_Ui));
  EXPECT_FALSE(game.Page()->IsCloseableAsBackKey());
}

TEST_F(InGamePageTest, TheBackKeyDuringACastOpensTheMenuOnceAndNotAgainWhileItIsInFront) {
  ASSERT_TRUE(game.ready);
  game.Pull();
  ASSERT_TRUE(game.InState(InGameState::Casting));
  game.BackKey();
  EXPECT_TRUE(MenuOpen());
  const int history = FlowNavigationHelper::GetHistoryCount();
  game.Page()->IsCloseableAsBackKey();  // asked again with the menu in front
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), history);
}

TEST_F(InGamePageTest, PausingInACastPushesTheMenuButNotInReady) {
  ASSERT_TRUE(game.ready);
  Pause(true);
  Pause(false);
  EXPECT_FALSE(MenuOpen());
  game.Pull();
  ASSERT_TRUE(game.InState(InGameState::Casting));
  Pause(true);
  EXPECT_TRUE(MenuOpen());
  const int history = FlowNavigationHelper::GetHistoryCount();
  Pause(false);  // the return finds the menu already open
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), history);
}

TEST_F(InGamePageTest, PausingAFightWhoseFishIsLostPushesNothing) {
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.StartFight());
  ASSERT_TRUE(game.HoldUntilTheFightEnds());
  ASSERT_EQ(fm.m_nPhase, -1);
  ASSERT_FALSE(game.Page()->m_pPauseButton->activeSelf());  // hidden with the loss
  Pause(true);
  EXPECT_FALSE(MenuOpen());
}

TEST_F(InGamePageTest, TheReelButtonPressedHighDoesNotReelUntilPulledAndPressedLowReelsAtOnce) {
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  game.Tap(0.5f, 340.0f / 1280.0f);  // its upper part: the finger is above the threshold
  EXPECT_FALSE(fm.m_flagDragReel);
  EXPECT_TRUE(game.InState(InGameState::Ready));
  game.Pull();
  EXPECT_TRUE(fm.m_flagDragReel);
  game.Release();
  EXPECT_FALSE(fm.m_flagDragReel);
}

TEST_F(InGamePageTest, PressingTheLowerHalfOfTheReelButtonAndHoldingStartsTheCast) {
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(
      eng::PlatformEvent::Type::PointerDown,
      {static_cast<float>(eng::Screen::width()) / 2, static_cast<float>(eng::Screen::height()) * 250.0f / 1280.0f}));
  game.harness.StepFrames(3);
  EXPECT_TRUE(fm.m_flagDragReel);
  EXPECT_TRUE(game.InState(InGameState::Casting));
}

}  // namespace

namespace {

TEST(InGamePageResetTest, ResetGameClearsTheRetryGuardAndReturnsTheFightToItsStart) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.StartFight());
  fm.m_bFlagCheck = true;  // a retry tap left pending, as the offline notice used to leave it
  game.Page()->ResetGame();
  EXPECT_FALSE(fm.m_bFlagCheck);
  EXPECT_EQ(fm.m_nPhase, 0);
  EXPECT_EQ(fm.m_nCastingPhase, 0);
  EXPECT_EQ(fm.m_nStrikingCount, 0);
  EXPECT_FLOAT_EQ(fm.m_fTensionGauge, 0.5f);
  EXPECT_FALSE(fm.isPlay);
  game.harness.StepFrames(1);
  EXPECT_FALSE(fm.m_pFish);  // the last fish is destroyed
}

}  // namespace
