// The common popup's talking character and its cards.
#include "HubFixture.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"

namespace {

using BaseFrame::BF_PopupManager;

// Fixture for the cards the common popup shows with its talking character. A test sets the player
// and fight state, opens a text with OnTutorial(true, number), steps a frame where the card needs
// it, and then acts on the popup that Front() returns.
class TutorialCharacterTest : public HubFixture {
 protected:
  // The member initializer below has already built the fake when this body runs. The device shares
  // the same object, so a test can change its reachable flag later and the game sees the change.
  TutorialCharacterTest() { eng::Device::SetReachability(network); }
  // The reward goes on the player before text 17 opens, because OnTutorial takes no amount. The
  // result is a reference taken straight from Front(), so the card must be up after the one frame
  // stepped here.
  PopupUiViewController& OpenLevelUpCard(int coins) {
    Player().levelUpRewardCoin = coins;
    Fight().m_wTutorialPhase = 12;
    BF_PopupManager::OnTutorial(true, 17);
    harness_.StepFrames(1);
    return *Front();
  }
  std::shared_ptr<eng::FakeReachability> network = std::make_shared<eng::FakeReachability>();
};

// The payout must not depend on how the card is left, and taking it must not cost the player
// needles held above the maximum.
TEST_F(TutorialCharacterTest, TheLevelUpCardPaysTheSameByItsButtonOrTheBackKeyAndRefillsNeedlesBelowTheMaximum) {
  struct Case {
    const char* name;
    bool byButton;
    int needlesAboveMaximum;
  };
  for (const Case& c : {Case{"take-coins button, needles short", true, -5}, Case{"back key, needles short", false, -5},
                        Case{"back key, needles above the maximum", false, 7}}) {
    SCOPED_TRACE(c.name);
    PlayerViewModel& player = Player();
    // The level is set before the maximum and the coins are read, so both starting values already
    // include whatever the level changes.
    player.SetLevel(8);
    const int needles = player.GetMaxNeedle() + c.needlesAboveMaximum;
    player.SetNeedle(needles);
    const int coins = player.GetCoin();
    PopupUiViewController& card = OpenLevelUpCard(2500);
    EXPECT_EQ(eng::Time::timeScale(), 1) << "the level-up card does not stop the game";
    EXPECT_TRUE(card.widgets.npcLevelUpRoot->activeSelf());
    EXPECT_EQ(card.widgets.npc.npcCoinRewardCoinTxt->text, "2500");
    EXPECT_EQ(card.widgets.npc.npcTouchTxt->text, "");
    c.byButton ? card.LevelupCoinRewardBtnAction() : card.OnBackKey();
    EXPECT_EQ(player.GetCoin(), coins + 2500);
    // The pending reward drops to zero once paid, so the same level-up leaves nothing to pay a
    // second time.
    EXPECT_EQ(player.levelUpRewardCoin, 0);
    // Needles are filled up but never cut down: five short of the maximum ends at the maximum,
    // seven above it stays seven above.
    EXPECT_EQ(player.GetNeedle(), std::max(needles, player.GetMaxNeedle()));
    EXPECT_FALSE(BF_PopupManager::ActivePopup());
    EXPECT_EQ(Fight().m_wTutorialPhase, 0);
  }
}

// Level three is the special case here. At level 8 in the test above no popup stays open after the
// coins are taken, but here another one with select type 3 must come up in front.
TEST_F(TutorialCharacterTest, TakingTheLevelUpCoinsAtLevelThreeAsksForAReview) {
  Player().SetLevel(3);
  OpenLevelUpCard(300).LevelupCoinRewardBtnAction();
  ASSERT_TRUE(Front());
  EXPECT_EQ(Front()->m_wSelectType, 3);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_13");
}

// With the network gone the video button must end in a notice. The click flag has to stay false
// too, so no later reward can be credited to this press.
TEST_F(TutorialCharacterTest, TheLevelUpVideoOfflineSaysSoAndPaysNothing) {
  network->reachable = false;
  const int coins = Player().GetCoin();
  OpenLevelUpCard(400).LevelupCoinAdsBtnAction();
  ASSERT_TRUE(Front());
  EXPECT_EQ(Front()->_noticeTxt, "Popup_7");
  EXPECT_FALSE(DataManager::isCoinAdButtonClick);
  EXPECT_EQ(Player().GetCoin(), coins);
}

// This card asks for a decision, so the back key and a plain touch must both leave it in front
// while its buttons are showing.
TEST_F(TutorialCharacterTest, TheOutOfNeedlesCardWaitsForItsButtonsUntilTheVideoHidesIt) {
  Fight().m_wTutorialPhase = 9;
  BF_PopupManager::OnTutorial(true, 18);
  harness_.StepFrames(1);
  PopupUiViewController* card = Front();
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->widgets.npc.npcHookAdsRoot->activeSelf());
  card->OnBackKey();
  card->OnTouchButton();
  EXPECT_EQ(Front(), card);
  card->HookShopBtnAction();  // no shop in this build: a log line, the card stays
  EXPECT_EQ(Front(), card);
  BF_PopupManager::OnTutorial(false, 0);  // what the needle video's reward does
  EXPECT_EQ(Front(), card) << "hidden where it is, no other popup";
  // The same key that was ignored above works now, because hiding the character ended the wait for
  // a button.
  card->OnBackKey();
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
}

TEST_F(TutorialCharacterTest, TheTutorialEndButtonPaysAThousandCoinsAndFinishesTheTutorial) {
  Fight().m_wTutorialPhase = 5;
  // The flag is raised by hand so that the check at the end proves the button clears it, not that
  // it was never set.
  Fight().m_flagPopup = true;  // as the guide's earlier text left it
  BF_PopupManager::OnTutorial(true, 11);
  harness_.StepFrames(1);
  PopupUiViewController* card = Front();
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->widgets.npc.npcTutorialEndRoot->activeSelf());
  // The balance is read after the card is open and just before the press, so the difference of
  // 1000 belongs to the button alone.
  const int coins = Player().GetCoin();
  card->TutorialEndBtnAction();
  EXPECT_EQ(Player().GetCoin(), coins + 1000);
  EXPECT_TRUE(Player().PlayerBundle->GameSystemGroup.m_flagTutorial);
  EXPECT_FALSE(BF_PopupManager::ActivePopup());
  EXPECT_FALSE(Fight().m_flagPopup) << "nothing is left open";
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

// The tutorial table's npc column picks the guide; a text without a row shows the second one.
TEST_F(TutorialCharacterTest, TheGuidesPictureFollowsTheTutorialTable) {
  struct Case {
    std::uint16_t text;
    const char* picture;
  };
  // Texts 1 and 2 have different guides, which shows the table is read, while 999 has no row and
  // must fall back to the picture of text 2.
  for (const Case& c : {Case{1, "IM_beige"}, Case{2, "IM_foxy"}, Case{999, "IM_foxy"}}) {
    BF_PopupManager::OnTutorial(true, c.text);
    EXPECT_EQ(Front()->_npcImgName, c.picture) << c.text;
    // Unlike the level-up card, a guide text holds the game at time scale 0 while it is open.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // The text is dismissed before the next case opens its own, so the cases do not pile up on one
    // another.
    Front()->OnBackKey();
  }
}

}  // namespace
