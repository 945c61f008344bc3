/*
 * Tests the common popup's modes: which texts, buttons and position each one draws, and what
 * touch, OK, cancel and the back key do in it. A notice closes on a touch, while a question waits
 * for its buttons. The popup object comes from a pool and is used again, so a good part of the
 * tests show that nothing from an earlier use is left behind. Later groups add the quest card, the
 * tutorial guide and the multiplayer information, and they share the hub fixture's player and
 * fight view models.
 */
#include <functional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "model/QuestManager.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

class PopupUiViewControllerTest : public HubFixture {};

// One popup mode: how to open it and what one drawn frame must show.
struct ModeCase {
  const char* name;
  std::function<void()> open;
  std::string notice;     // the drawn message
  std::string touch;      // the drawn touch label
  bool question;          // OK and cancel shown
  eng::Vector2 position;  // of the notice panel
};

TEST_F(PopupUiViewControllerTest, EveryModeDrawsItsTextsAndButtons) {
  const eng::Vector2 common = PopupUiViewController::kCommonPos;
  const eng::Vector2 exit = PopupUiViewController::kGameExitPos;
  // Questions show the button group and no touch label; notices do the reverse. Only the smelting
  // and quit questions use the exit position.
  const std::vector<ModeCase> cases = {
      {"notice", [] { BF_PopupManager::OpenNoticePopup("Popup_43"); }, "Popup_43", "Popup_88", false, common},
      {"empty notice", [] { BF_PopupManager::OpenNoticePopup(""); }, "Popup_56", "Popup_88", false, common},
      {"coins", [] { BF_PopupManager::OpenAddCoinPopup(2500); }, "Popup_4", "Popup_88", false, common},
      {"fish book", [] { BF_PopupManager::OpenFishBookRewardPopup(900); }, "Popup_6", "Popup_88", false, common},
      {"no money", BF_PopupManager::OpenNoMoneyPopup, "Popup_3", "", true, common},
      {"smelting", [] { BF_PopupManager::OpenSmeltConfirmPopup([] {}); }, "Popup_91", "", true, exit},
      {"quit", BF_PopupManager::OpenExitPopup, "Popup_10", "", true, exit},
      {"secret", BF_PopupManager::OpenSecretPopup, "Popup_48", "", true, common},
  };
  for (const ModeCase& c : cases) {
    c.open();
    harness_.StepFrames(1);
    PopupUiViewController* popup = Front();
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_EQ(popup->widgets.noticeTxt->text, c.notice) << c.name;
    EXPECT_EQ(popup->widgets.baseTouchText->text, c.touch) << c.name;
    EXPECT_EQ(popup->widgets.btnGroupRoot->activeSelf(), c.question) << c.name;
    EXPECT_EQ(popup->widgets.btnGroupOkTxt->text, "Common_Btn_OK") << c.name;
    // Objects made for the UI carry a RectTransform, which is where anchoredPosition lives, hence
    // the cast. Only the height is compared.
    const auto* panel = static_cast<eng::RectTransform*>(popup->widgets.noticeParent->transform());
    EXPECT_EQ(panel->anchoredPosition.y, c.position.y) << c.name;
    // The name is wrapped in a std::string so that the characters are compared and not the
    // pointers.
    EXPECT_EQ(popup->widgets.moreGameRootBtn->activeSelf(), std::string(c.name) == "quit") << c.name;
    // Empties the history without answering the popup, so the next mode opens on its own.
    FlowNavigationHelper::Navigator().PopAll();
  }
}

TEST_F(PopupUiViewControllerTest, RewardLineShowsTheAmountWithItsIcon) {
  BF_PopupManager::OpenAddCoinPopup(1234567);
  harness_.StepFrames(1);
  EXPECT_TRUE(Front()->widgets.rewardRoot->activeSelf());
  EXPECT_EQ(Front()->widgets.rewardItemTxt->text, "1,234,567");
  // The pool hands popups out again, so the notice opened next could still show the reward line if
  // opening did not reset it.
  FlowNavigationHelper::Navigator().PopAll();
  BF_PopupManager::OpenNoticePopup("Popup_43");
  harness_.StepFrames(1);
  EXPECT_FALSE(Front()->widgets.rewardRoot->activeSelf()) << "a plain notice after a reward has no reward line";
}

TEST_F(PopupUiViewControllerTest, NoticeClosesOnTouchAndQuestionOnlyOnCancel) {
  BF_PopupManager::OpenNoticePopup("Popup_43");
  // The fight view model mirrors the open popup; the flag must go down again on closing, as
  // checked below.
  EXPECT_TRUE(Fight().m_flagPopup);
  Front()->OnTouchButton();
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
  EXPECT_FALSE(Fight().m_flagPopup);

  BF_PopupManager::OpenNoMoneyPopup();
  Front()->OnTouchButton();
  // The touch is ignored here, so a stray tap cannot dismiss a question unanswered.
  EXPECT_TRUE(BF_PopupManager::ActivePopup()) << "a question is answered by its buttons";
  Front()->OnCancelButton();
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

TEST_F(PopupUiViewControllerTest, BackKeyDoesNothingWhileACardTheFightDriverClosesIsUp) {
  // Iterates over pointers to members, so the same steps run once for each of the four flags that
  // can hold a popup open.
  for (bool FightingViewModel::*flag : {&FightingViewModel::m_flagPopupSpecialBuff, &FightingViewModel::m_flagRandomAds,
                                        &FightingViewModel::m_flagContinue, &FightingViewModel::m_flagPopupWild}) {
    BF_PopupManager::OpenNoticePopup("Popup_43");
    // Set after the popup has opened: the flag is read when the key or touch arrives, not when the
    // popup is shown.
    Fight().*flag = true;
    Front()->OnBackKey();
    Front()->OnTouchButton();
    EXPECT_TRUE(BF_PopupManager::ActivePopup());
    Fight().*flag = false;  // the driver clears it, then sends the back key again
    Front()->OnBackKey();
    EXPECT_FALSE(BF_PopupManager::ActivePopup());
  }
}

TEST_F(PopupUiViewControllerTest, NoMoneyOkClosesMarksTheCoinListAndWithoutAShopOpensNothing) {
  BF_PopupManager::OpenNoMoneyPopup();
  Front()->OnOkButton();
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
  // The mark is set even though no shop page opens, and the history is left empty.
  EXPECT_TRUE(Player().PlayerBundle->GameSystemGroup.m_flagCheckCoin);
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
}

TEST_F(PopupUiViewControllerTest, SecretQuestionMarksTheSpotOpenAndOkEntersSecretMode) {
  BF_PopupManager::OpenSecretPopup();
  EXPECT_TRUE(Player().PlayerBundle->GameSystemGroup.m_flagOpenSecret) << "at once, before any button";
  // Set beforehand so that the check after OK proves entering secret mode clears it.
  Fight().IsOpenMenuBefore = true;
  Front()->OnOkButton();
  EXPECT_TRUE(Player().IsSecretMode());
  EXPECT_FALSE(Fight().IsOpenMenuBefore);
  EXPECT_TRUE(Fight()._flagSecretPopup);
}

TEST_F(PopupUiViewControllerTest, AdOfferQuestionsShowTheirEffectOnTheSecondLine) {
  PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup();
  // The select type alone picks the effect line: 8 gives the striking damage text and 9 the
  // unlimited hook text. The message passed in does not affect it.
  popup->uiBaseSelectPopup("Popup_51", 8);
  EXPECT_EQ(popup->_noticeAdBuffTxt, "Common_Title_Striking_Damage_M +50%");
  popup->OnCancelButton();
  popup = BF_PopupManager::SpawnCommonPopup();
  popup->uiBaseSelectPopup("Popup_103", 9);
  EXPECT_EQ(popup->_noticeAdBuffTxt, "Common_Title_Unlimited_Hook_M");
  popup->OnCancelButton();
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

TEST_F(PopupUiViewControllerTest, UnlistedSelectTypeBindsNeitherButton) {
  PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup();
  // Type 6 has no actions attached. Both buttons therefore do nothing, and the touch is ignored as
  // well, so the popup stays up.
  popup->uiBaseSelectPopup("Popup_1", 6);
  popup->OnOkButton();
  popup->OnCancelButton();
  popup->OnTouchButton();
  EXPECT_TRUE(BF_PopupManager::ActivePopup());
}

// A scene change pops every popup without closing it; the pooled popup the next push reuses must
// not carry the old one's end action, quest payment or fish-book confirmation.
TEST_F(PopupUiViewControllerTest, PopupReusedAfterAPopAllRunsNoStaleEndAction) {
  int staleEnds = 0;
  BF_PopupManager::OpenTreasureHelpPopup([&] { ++staleEnds; }, nullptr);
  PopupUiViewController* first = Front();
  // Both marks are set by hand to imitate a popup that was removed in the middle of a quest
  // payment or a fish-book confirmation.
  first->_isQuestPopup = true;
  first->_isFishBookPopup = true;
  // PopAll does not go through the popup's own closing, so the end action has not run and is still
  // stored in it.
  FlowNavigationHelper::Navigator().PopAll();

  BF_PopupManager::OpenNoticePopup("Popup_43");
  // Getting the same object back is what gives the checks below their meaning; a different popup
  // would pass them without proving a reset.
  ASSERT_EQ(Front(), first);  // back from the pool
  EXPECT_FALSE(first->_isQuestPopup);
  EXPECT_FALSE(first->_isFishBookPopup);
  EXPECT_FALSE(first->endCall);
  first->OnBackKey();
  EXPECT_EQ(staleEnds, 0);
}

TEST_F(PopupUiViewControllerTest, EndActionRunsOnceAfterThePopupHasClosed) {
  int ends = 0;
  bool closedFirst = false;
  BF_PopupManager::OpenTreasureHelpPopup(
      [&] {
        ++ends;
        // Sampled while the end action runs. An action that opens another popup needs the old one
        // gone first, or the two would overlap.
        closedFirst = !BF_PopupManager::ActivePopup();
      },
      nullptr);
  Front()->OnTouchButton();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(closedFirst);
}

}  // namespace

namespace {

// Puts a quest under way at level 7; the tests then choose whether it is finished before they open
// the coin popup.
class PopupQuestCardTest : public HubFixture {
 protected:
  PopupQuestCardTest() {
    QuestManager::Instance().Init(BaseFrame::BF_PopupManager::playerVm(), BaseFrame::BF_PopupManager::fightVm());
    Fight().IsQuest = true;
    Player().Level.SetValue(7);
  }
};

TEST_F(PopupQuestCardTest, FinishedQuestSaysSoInYellowWithTheExperienceFigure) {
  // Must come before the popup opens, because the quest's state decides the message and its
  // colour.
  QuestManager::Instance().FinishQuest(true);
  BaseFrame::BF_PopupManager::OpenAddCoinPopup(300);
  harness_.StepFrames(1);
  PopupUiViewController* popup = Front();
  EXPECT_EQ(popup->_noticeTxt, "Popup_81");
  EXPECT_TRUE(popup->_noticeYellow);
  EXPECT_EQ(popup->_rewardItemTxt, "300");
  // The drawn text adds a prefix to the stored figure: the field holds "350", as the next test
  // reads it, and the widget shows "EXP +350".
  EXPECT_EQ(popup->widgets.rewardExpTxt->text, "EXP +350");
}

TEST_F(PopupQuestCardTest, UnfinishedQuestKeepsItsTextInThePanelColour) {
  QuestManager::Instance().FinishQuest(false);
  // No frame is stepped in this test, so it reads the popup's fields and not its widgets.
  BaseFrame::BF_PopupManager::OpenAddCoinPopup(300);
  PopupUiViewController* popup = Front();
  EXPECT_EQ(popup->_noticeTxt, "Popup_4");
  EXPECT_FALSE(popup->_noticeYellow);
  EXPECT_EQ(popup->_rewardExpTxt, "350");
}

}  // namespace

namespace {

class PopupGuideTest : public HubFixture {};

TEST_F(PopupGuideTest, GuideTextShowsInPlaceOfTheNoticeAndATouchClosesIt) {
  // The number picks the guide text, so 5 leads to the key "Tutorial_5".
  BaseFrame::BF_PopupManager::OnTutorial(true, 5);
  harness_.StepFrames(1);
  PopupUiViewController* popup = Front();
  EXPECT_TRUE(popup->widgets.npcRoot->activeSelf());
  EXPECT_EQ(popup->widgets.npcInfoTxt->text, "Tutorial_5");
  // The guide has its own text widget, and the notice is blanked so that the two do not show
  // together.
  EXPECT_EQ(popup->widgets.noticeTxt->text, "");
  popup->OnTouchButton();
  EXPECT_FALSE(BaseFrame::BF_PopupManager::ActivePopup());
}

}  // namespace

namespace {

// The multiplayer information leads on to the match lobby as the lobby's own button shows:
// from level 5 and outside secret mode.
TEST_F(PopupUiViewControllerTest, MultiplayerInformationOffersTheLobbyFromLevelFiveOutsideSecretMode) {
  struct Case {
    int level;
    bool secret;
    bool shown;
  };
  // Level 4 is one below the limit and level 5 is the limit itself. Level 30 would qualify, so its
  // hidden button is due to secret mode alone.
  for (const Case c : {Case{4, false, false}, Case{5, false, true}, Case{30, true, false}}) {
    // Written before the popup opens, since the button's visibility has to follow these two
    // values.
    Player().PlayerBundle->PlayerGroup.m_level = c.level;
    Player().PlayerBundle->GameSystemGroup.m_secretMode = c.secret;
    BF_PopupManager::OpenMultiInfoPopup();
    harness_.StepFrames(1);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->widgets.noticeTxt->text, "Popup_42");
    EXPECT_EQ(Front()->widgets.multiStartBtn->activeSelf(), c.shown) << c.level << (c.secret ? " secret" : "");
    FlowNavigationHelper::Navigator().PopAll();
  }
}

}  // namespace
