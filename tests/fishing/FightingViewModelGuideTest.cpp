/*
 * Opens guide popups and closes them with the back key, then checks what the fight model does
 * next. m_wTutorialPhase holds the action to run on closing and m_wTutorialTextID the text on
 * show; a close moves on to the next text, ends the guide or leaves it standing. Game time stands
 * still during a guide, so ending one must also set it going again.
 */
#include "FightingViewModelTest.h"
#include "engine/core/Time.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

class GuideTest : public FightingViewModelTest {
 protected:
  GuideTest() {
    UsePopups();
    fight->Bundle().PlayerInfoGroup.m_wFishID = 29;
    fight->m_nPhase = 3;
  }
  // Writes the action, text and popup flag before opening, so a test can begin at whichever text
  // it needs without raising the event that leads there.
  void ShowGuide(std::uint16_t action, std::uint16_t text) {
    fight->m_wTutorialPhase = action;
    fight->m_wTutorialTextID = text;
    fight->m_flagPopup = true;
    BF_PopupManager::OnTutorial(true, text);
  }
  static void Close() { FlowNavigationHelper::BackKey(); }
};

TEST_F(GuideTest, ClosingTheLostFishGuideShowsTheFailCardAndRunsTheGameAgain) {
  fight->m_flagTensionFail = true;
  fight->Fail();
  // The guide does not open inside Fail but shortly after it, so the clock has to move before the
  // close.
  h.StepSeconds(0.1f);
  ASSERT_EQ(fight->m_wTutorialPhase, 8);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  Close();
  EXPECT_EQ(fight->m_wTutorialPhase, 0);
  EXPECT_FALSE(fight->m_flagPopup);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

TEST_F(GuideTest, ClosingTheRetryGuideSetsTheRetryFlag) {
  fight->SetReward_Retry();
  // The retry guide has close action 11, which raises the retry flag in the bundle.
  Close();
  EXPECT_TRUE(fight->Bundle().PlayerInfoGroup.m_flagRetry);
}

TEST_F(GuideTest, TheFirstCastsGuideShowsItsTextsInTurn) {
  ShowGuide(1, 2);
  Close();
  EXPECT_EQ(fight->m_wTutorialPhase, 1);
  EXPECT_EQ(fight->m_wTutorialTextID, 3);
  EXPECT_TRUE(BF_PopupManager::ActivePopup());
  Close();  // text 4 belongs to the next guide
  EXPECT_EQ(fight->m_wTutorialPhase, 0);
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

// Text 2, then 3; the second close reaches text 4, which ends the first-strike lesson and the guide.
TEST_F(GuideTest, TheFirstCastsGuideEndsTheFirstStrikeLessonAtItsSecondClose) {
  fight->m_flagFirstStrikeTutorial = true;
  ShowGuide(1, 2);
  Close();
  EXPECT_EQ(fight->m_wTutorialTextID, 3);
  // The first close only turns the page from 2 to 3, so the lesson must still be on.
  EXPECT_TRUE(fight->m_flagFirstStrikeTutorial);
  Close();
  EXPECT_EQ(fight->m_wTutorialTextID, 4);
  EXPECT_FALSE(fight->m_flagFirstStrikeTutorial);
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

TEST_F(GuideTest, TheLastTutorialTextStaysUntilItsButton) {
  ShowGuide(5, 10);
  Close();
  EXPECT_EQ(fight->m_wTutorialTextID, 11);
  // Text 11 ignores the back key: the text and action 5 both stay as they were.
  Close();
  EXPECT_EQ(fight->m_wTutorialTextID, 11);
  EXPECT_EQ(fight->m_wTutorialPhase, 5);
}

TEST_F(GuideTest, FirstCastGuidesCloseAtOnceAfterTheTutorial) {
  // With the tutorial finished, the first close ends the guide at text 5 instead of leading to a
  // further text.
  fight->Bundle().GameSystemGroup.m_flagTutorial = true;
  ShowGuide(3, 5);
  Close();
  EXPECT_EQ(fight->m_wTutorialPhase, 0);
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

TEST_F(GuideTest, APopupOverTheResultIsLeftToTheDriver) {
  ShowGuide(8, 13);
  // With the wild flag up, the model leaves the close alone, and action 8 is still waiting
  // afterwards.
  fight->m_flagPopupWild = true;
  Close();
  EXPECT_EQ(fight->m_wTutorialPhase, 8);
}

}  // namespace
