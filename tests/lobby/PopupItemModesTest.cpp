/*
 * Checks the item side of the common popup: capsule panels, the secret reward, goods priced in
 * MCoins, the special buff card, the quest card and the aquarium question. Each test sets the
 * player's state, opens the panel through the manager or on a spawned popup, and then reads the
 * mode, the texts and what a button did to the player. The popup's own fields are set on opening,
 * while the widget texts are read after Draw has stepped a frame. Since the popup is shared
 * through the pool, loops empty the navigator between rows.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/services/Random.h"
#include "lobby/IAquaPopupOwner.h"
#include "model/QuestManager.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

class PopupItemModesTest : public HubFixture {
 protected:
  // Throws on a null popup, so the test fails with a message where a reference to nothing would be
  // undefined behaviour.
  PopupUiViewController& Spawn() {
    PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup();
    if (!popup) throw std::logic_error("no common popup");
    return *popup;
  }
  void Draw() { harness_.StepFrames(1); }
  // The player offers an amount to add, not one to set, so the difference is added: going from 12
  // to 5 adds -7.
  void SetMCoins(int mcoins) { Player().AddMCoin(mcoins - Player().GetMCoin()); }
};

TEST_F(PopupItemModesTest, TheCapsulePanelsModeFollowsTheCountAndTheSwitch) {
  struct Case {
    std::uint32_t count;
    bool switchedOn;
    std::uint16_t mode;
    const char* info;
  };
  // With no capsules the mode is 500 and the switch does not matter. With some left, the switch
  // decides: off gives 501, on gives 502.
  const std::vector<Case> cases = {{0, false, 500, "Popup_2"}, {0, true, 500, "Popup_2"},
                                   {3, false, 501, "Popup_80"}, {3, true, 502, "Popup_79"}};
  for (const Case& c : cases) {
    Player().SetCoinCapsuleCount(c.count);
    Player().SetShowCoinCapsule(c.switchedOn);
    BF_PopupManager::OpenCoinBuffUsePopup();
    Draw();
    PopupUiViewController& popup = *Front();
    EXPECT_EQ(popup.m_wSelectType, c.mode) << c.count << c.switchedOn;
    EXPECT_EQ(popup.m_wBuffType, 103);
    EXPECT_EQ(popup.widgets.noticeTxt->text, c.info);
    EXPECT_EQ(popup.itemWidgets.itemTitle->text, "Common_Title_Coin_M_1 +20%");
    // With none owned the panel shows the ten that a purchase gives; otherwise it shows the number
    // owned, here "x 3".
    EXPECT_EQ(popup.itemWidgets.countTxt->text, "x " + std::to_string(c.count == 0 ? 10 : c.count));
    // The price belongs to buying, so the row is hidden in the two modes where capsules are
    // already owned.
    EXPECT_EQ(popup.itemWidgets.priceRow->activeSelf(), c.mode == 500);
    FlowNavigationHelper::Navigator().PopAll();
  }
}

TEST_F(PopupItemModesTest, FiveMCoinsShowTheShortfallInRedAndOkOnlyCloses) {
  SetMCoins(5);
  Player().SetCoinCapsuleCount(0);
  BF_PopupManager::OpenCoinBuffUsePopup();
  Draw();
  // The pack costs 8, so with 5 in hand the text is 5 - 8 = -3, the missing amount instead of the
  // price.
  EXPECT_EQ(Front()->itemWidgets.priceTxt->text, "-3");
  EXPECT_EQ(Front()->itemWidgets.priceTxt->color, eng::Color::Rgb(0xe8463a));
  Front()->OnOkButton();
  // OK closes the panel without buying: the balance and the capsule count below stay as they were.
  EXPECT_EQ(Front(), nullptr);
  EXPECT_EQ(Player().GetMCoin(), 5);
  EXPECT_EQ(Player().GetCoinCapsuleCount(), 0u);
}

TEST_F(PopupItemModesTest, BuyingCapsulesGivesExactlyTenSwitchedOff) {
  // One more than the price of 8, so the purchase goes through and leaves 9 - 8 = 1.
  SetMCoins(9);
  Player().SetStkTimeCapsuleCount(0);
  // The switch starts on so that the check after the purchase proves buying turns it off.
  Player().SetShowStkTimeCapsule(true);
  BF_PopupManager::OpenStkBuffUsePopup();
  Draw();
  EXPECT_EQ(Front()->itemWidgets.priceTxt->text, "8");
  Front()->OnOkButton();
  EXPECT_EQ(Front(), nullptr);
  EXPECT_EQ(Player().GetMCoin(), 1);
  EXPECT_EQ(Player().GetStkTimeCapsuleCount(), 10u);
  EXPECT_FALSE(Player().GetShowStkTimeCapsule());
  // Switching it on from the panel.
  BF_PopupManager::OpenStkBuffUsePopup();
  // The mode is readable without a frame because it is set when the panel opens. Ten capsules,
  // switched off, give 501.
  EXPECT_EQ(Front()->m_wSelectType, 501);
  Front()->OnOkButton();
  EXPECT_TRUE(Player().GetShowStkTimeCapsule());
}

TEST_F(PopupItemModesTest, TheSecretRewardPaysOnceOrTwiceAfterTheVideo) {
  struct Case {
    bool video;
    int coins;
  };
  for (const Case& c : {Case{false, 750}, Case{true, 1500}}) {
    // Adding the negative of the balance brings it to zero, so the coins checked below are exactly
    // the reward.
    Player().AddCoin(-Player().GetCoin());
    PopupUiViewController& popup = Spawn();
    // 250 times 3 makes the plain reward of 750, and the video doubles it to 1,500.
    popup.SecretRewardPopup(1, 250, 3);
    Draw();
    EXPECT_EQ(DataManager::g_SecretRewardCoin, 750);
    EXPECT_EQ(popup.itemWidgets.secretValueTxt->text, "250");
    EXPECT_EQ(popup.itemWidgets.secretRewardTxt->text, "750");
    EXPECT_EQ(popup.itemWidgets.secretVideoRewardTxt->text, "1,500");
    EXPECT_EQ(popup.itemWidgets.secretIncreaseTxt->text, "x 3");
    EXPECT_FALSE(popup.widgets.btnGroupRoot->activeSelf());
    popup.OnBackKey();  // the panel stays until one of its buttons is used
    ASSERT_EQ(Front(), &popup);
    if (c.video) {
      BF_PopupManager::OpenSecretRewradAd();  // the ad front, when the video completes
    } else {
      popup.SecretRewardBtn();
    }
    EXPECT_EQ(Player().GetCoin(), c.coins);
    ASSERT_NE(Front(), nullptr);  // the coin notice
    EXPECT_EQ(Front()->_noticeTxt, "Popup_4");
    EXPECT_TRUE(Fight()._flagGoReady);
    FlowNavigationHelper::Navigator().PopAll();
  }
}

TEST_F(PopupItemModesTest, ASecretRewardOfAnotherTypeGrantsNothing) {
  const int coins = Player().GetCoin();
  const int mcoins = Player().GetMCoin();
  PopupUiViewController& popup = Spawn();
  // The type is 3 here, where the paying test uses 1. The button still closes the popup but leaves
  // both balances alone.
  popup.SecretRewardPopup(3, 250, 3);
  popup.SecretRewardBtn();
  EXPECT_EQ(Player().GetCoin(), coins);
  EXPECT_EQ(Player().GetMCoin(), mcoins);
  EXPECT_EQ(Front(), nullptr);
}

TEST_F(PopupItemModesTest, MCoinGoodsShowTheirPrices) {
  // The counters are fixed before the popups open so that the prices expected below do not depend
  // on the player's defaults.
  Player().SetLineUpCounter(9);
  Player().SetPowerUpCounter(2);
  struct Case {
    int wNum;
    std::string price;
  };
  for (const Case& c : {Case{8, "100"}, Case{5, "30"}, Case{3, "8"}}) {
    Spawn().OnBCoinPopup(c.wNum, [] {});
    Draw();
    EXPECT_EQ(Front()->itemWidgets.priceTxt->text, c.price) << c.wNum;
    EXPECT_EQ(Front()->_itemCard.priceIcon, "IC_bcoin");
    FlowNavigationHelper::Navigator().PopAll();
  }
  Spawn().OnNeedlePopup(2, [] {});
  // This reads the card's field, which holds the plain number as text, so no frame is needed.
  EXPECT_EQ(Front()->_itemCard.price, "1000");
  EXPECT_EQ(Front()->_itemCard.title, "Shop_Hook_2");
}

TEST_F(PopupItemModesTest, TheSpecialBuffCardGivesTheDrawnBuffAndWaitsForTheFightDriver) {
  // A fixed seed makes the draw repeatable. The test still accepts any of the three buffs and
  // looks up the title that fits.
  eng::Random::InitState(5);
  Spawn().OnPopupSpecialBuff();
  Draw();
  const SpecialBuff type = Player().GetSpecialBuffType();
  ASSERT_TRUE(type == SpecialBuff::Rod || type == SpecialBuff::Reel || type == SpecialBuff::Line);
  // Indexed by the buff's numeric value, with an unused entry at 0. The assertion above stops the
  // test before a value outside the three could be used as an index.
  const char* titles[] = {"", "Common_Title_Attack_M +200", "Common_Title_Rolling_Reel_Speed_M 10%",
                          "Common_Title_Fishing_Line_M 30m"};
  EXPECT_EQ(Front()->itemWidgets.itemTitle->text, titles[static_cast<int>(type)]);
  EXPECT_EQ(Front()->widgets.noticeTxt->text, "Popup_17");
  EXPECT_TRUE(Fight().m_flagPopupSpecialBuff);
  PopupUiViewController* card = Front();
  card->OnBackKey();
  // The back key leaves the card in front while m_flagPopupSpecialBuff is set.
  EXPECT_EQ(Front(), card);
}

TEST_F(PopupItemModesTest, TheQuestCardShowsTheQuestAndItsReward) {
  // The manager must share the view models the popup uses, or the quest shown and the quest
  // checked could differ.
  QuestManager::Instance().Init(BF_PopupManager::playerVm(), BF_PopupManager::fightVm());
  Player().QuestNewCheck(true);
  BF_PopupManager::OpenQuestPopup();
  Draw();
  PopupUiViewController& popup = *Front();
  const tbl_quest row = BF_Table::Instance().GetTblQuest(QuestManager::Instance().QuestID());
  EXPECT_TRUE(popup._isQuestPopup);
  // The text is the quest's key followed by progress over target: index 4 with 2 of 5 done reads
  // "tbl_quest_4 (2/5)".
  EXPECT_EQ(popup._noticeTxt, "tbl_quest_" + std::to_string(row.index) + " (" +
                                  std::to_string(QuestManager::Instance().QuestCurrentCount()) + "/" +
                                  std::to_string(row.nRequired_Counts) + ")");
  EXPECT_TRUE(popup.widgets.rewardRoot->activeSelf());
  // Opening the card clears the new-quest mark that was set above.
  EXPECT_FALSE(Player().QuestNewCheck());
  EXPECT_FALSE(Fight().IsQuest);
}

// Stands in for the aquarium page and counts the answers it receives.
class RecordingAquarium : public IAquaPopupOwner {
 public:
  void PopupOkBtnAction() override { ++answers; }
  void PopupCancelBtnAction() override { ++cancels; }
  int answers = 0;
  int cancels = 0;
};

TEST_F(PopupItemModesTest, TheAquariumPopupAnswersTheAquariumPage) {
  auto aquarium = std::make_shared<RecordingAquarium>();
  // The popup reaches its page through the container by interface, so registering the recorder
  // there is enough to receive the button calls.
  BaseFrame::BF_App::Ioc().RegisterInstance<IAquaPopupOwner>(aquarium);
  BF_PopupManager::OpenActiveAquaPopup(true, 43, true, "1,200", "300", 0, false, false, "", "");
  Draw();
  EXPECT_EQ(Front()->widgets.rewardItemTxt->text, "1,200");
  EXPECT_TRUE(Front()->itemWidgets.grownMark->activeSelf());
  Front()->OnOkButton();
  EXPECT_EQ(aquarium->answers, 1);

  // Cancel tells the page, so its pending action is dropped, and closes the question.
  BF_PopupManager::OpenActiveAquaPopup(false, 43, true, "1,200", "300", 0, false, true, "Aquarium_Name_1", "IM_aqua_01");
  Draw();
  Front()->OnCancelButton();
  EXPECT_EQ(aquarium->cancels, 1);
  // Still 1 from the first popup, so cancel did not also count as an answer.
  EXPECT_EQ(aquarium->answers, 1);
}

}  // namespace
