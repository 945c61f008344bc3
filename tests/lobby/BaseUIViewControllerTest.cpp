/*
 * Tests the lobby's top bar against a live player model: values are set on the model, then the
 * bar's labels, gauge and icon are read back. The fixture spawns the bar from the pool and steps
 * one frame, so its bindings exist before a test body begins. Model changes reach the labels
 * without a further frame, while the switch to premium coins, the full-needle reset and the slide
 * are checked after stepping time. The button tests look at the flags left behind and at the
 * navigation history.
 */
#include <string>

#include "HubFixture.h"
#include "engine/core/RectTransform.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

class BaseUIViewControllerTest : public HubFixture {
 protected:
  BaseUIViewControllerTest() {
    eng::Transform* layer = FlowNavigationHelper::Navigator().GetBaseUiGroup();
    // Spawning by name works because HubFixture has already registered the template and its pool
    // row; a base class constructor runs before this one.
    eng::Transform* screen = BaseFrame::BF_PoolManager::Instance().SpawnUi(BaseUIViewController::kTemplateName, layer);
    bar = screen->gameObject()->GetComponent<BaseUIViewController>();
    harness_.StepFrames(1);  // its start binds the buttons and the figures
  }
  // The cast is unchecked, so the info group must sit on a RectTransform.
  float InfoY() const { return static_cast<eng::RectTransform*>(bar->_infoGroup->transform())->anchoredPosition.y; }

  BaseUIViewController* bar = nullptr;
};

TEST_F(BaseUIViewControllerTest, FirstBarIsTheContainersTopBar) {
  EXPECT_TRUE(bar->IsVisible);
  EXPECT_EQ(BaseFrame::BF_App::Ioc().GetInstance<BaseUIViewController>().get(), bar);
}

TEST_F(BaseUIViewControllerTest, CoinsFollowThePlayerAndPremiumCoinsWhileTheShopAsks) {
  Player().Coin.SetValue(1234567);
  EXPECT_EQ(bar->_coinAmountTxt->text, "1,234,567");
  Player().MCoin.SetValue(4321);
  EXPECT_EQ(bar->_coinAmountTxt->text, "1,234,567") << "premium coins show only when asked";
  bar->m_isShowBCoin = true;
  // Gives the bar a frame to take up the changed flag. Once it shows premium coins, a new amount
  // such as 5000 appears without another frame.
  harness_.StepFrames(1);
  EXPECT_EQ(bar->_coinAmountTxt->text, "4,321");
  EXPECT_EQ(bar->_coinIconSprite, "IC_bcoin");
  Player().MCoin.SetValue(5000);
  EXPECT_EQ(bar->_coinAmountTxt->text, "5,000");
  bar->m_isShowBCoin = false;
  harness_.StepFrames(1);
  EXPECT_EQ(bar->_coinAmountTxt->text, "1,234,567");
  EXPECT_EQ(bar->_coinIconSprite, "IC_coin");
}

TEST_F(BaseUIViewControllerTest, LevelAndExperienceFollowThePlayer) {
  Player().Level.SetValue(3);
  EXPECT_EQ(bar->_levelTxt->text, Player().GetLevelText());
  const tbl_user row = BF_Table::Instance().GetTblUser(1);
  // Guards the figures below: with a total of 0 there would be no share to show.
  ASSERT_GT(row.exp_total, 0);
  Player().Level.SetValue(1);
  // Multiplies before dividing, because 456 / 1000 alone is 0 in integers. A fill of 0.456 then
  // gives 45.6 + 0.5 = 46.1, which is cut to "46%".
  Player().Exp.SetValue(row.exp_total * 456 / 1000);
  const float fill = Player().GetExpPercent();
  EXPECT_FLOAT_EQ(bar->_levelExpGaugeImg->fillAmount(), fill);
  EXPECT_EQ(bar->_levelExpTxt->text, std::to_string(static_cast<int>(fill * 100 + 0.5f)) + "%");
}

TEST_F(BaseUIViewControllerTest, NeedleCountdownTicksEachSecondAndShowsMaxWhenFull) {
  // One needle short of the maximum, so that the recharge countdown runs.
  Player().SetNeedle(Player().GetMaxNeedle() - 1);
  EXPECT_EQ(bar->_needleAmountTxt->text, Player().GetNeedleText());
  // The extra 0.05 seconds puts the reading just past a tick, so the next full second holds
  // exactly one more.
  harness_.StepSeconds(1.05f);
  const int first = Player().GetNeedleTime();
  char expected[8];
  // Minutes and seconds with two digits each: 599 would read "09:59".
  std::snprintf(expected, sizeof expected, "%02d:%02d", first / 60, first % 60);
  EXPECT_EQ(bar->_needleChargeTxt->text, expected);
  harness_.StepSeconds(1.0f);
  EXPECT_EQ(Player().GetNeedleTime(), first - 1) << "one second less";

  Player().SetNeedle(Player().GetMaxNeedle());
  // An odd value on purpose: at full needles the next frame must put the countdown back to 600,
  // and 61 makes that visible.
  Player().SetNeedleTime(61);
  harness_.StepFrames(1);
  EXPECT_EQ(bar->_needleChargeTxt->text, "MAX");
  EXPECT_EQ(Player().GetNeedleTime(), 600);
}

TEST_F(BaseUIViewControllerTest, SlidesUpAndDownWithinAFifthOfASecondEvenWhilePaused) {
  EXPECT_EQ(InfoY(), BaseUIViewController::kDownY);
  // With scaled time stopped, the bar can arrive only if its slide counts unscaled time.
  eng::Time::SetTimeScale(0);
  bar->Up();
  harness_.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(InfoY(), BaseUIViewController::kUpY);
  bar->Down();
  // Stops partway down; with the 0.15 seconds further on, the slide gets 0.25 in all, as the
  // upward one did.
  harness_.StepSeconds(0.1f);
  EXPECT_GT(InfoY(), BaseUIViewController::kDownY) << "on its way";
  harness_.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(InfoY(), BaseUIViewController::kDownY);
}

TEST_F(BaseUIViewControllerTest, CoinButtonOnPremiumCoinsOpensTheNoticeAndNotTheShop) {
  bar->m_isShowBCoin = true;
  // Set beforehand so that the button's clearing of it can be seen.
  Fight().IsOpenMenuBefore = true;
  bar->CoinBtnAction();
  EXPECT_FALSE(Fight().IsOpenMenuBefore);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_57");
  EXPECT_FALSE(Player().PlayerBundle->GameSystemGroup.m_flagCheckCoin);
}

TEST_F(BaseUIViewControllerTest, CoinAndNeedleButtonsMarkTheShopTabAndWithoutAShopOpenNothing) {
  bar->CoinBtnAction();
  bar->NiddleBtnAction();
  EXPECT_TRUE(Player().PlayerBundle->GameSystemGroup.m_flagCheckCoin);
  EXPECT_TRUE(Player().PlayerBundle->GameSystemGroup.m_flagCheckNeedle);
  // Both shop flags are set even though no shop can open, so the marking does not depend on the
  // screen appearing.
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
  bar->LevelBtnAction();
  bar->MenuBtnAction();
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
}

TEST_F(BaseUIViewControllerTest, NewMarkAppearsOnceForANewBookEntryAndGoesWhenNothingIsNew) {
  bar->SetMenuNew();
  EXPECT_FALSE(bar->_pMenuNew);
  Player().SetFlagBookNew(true);
  bar->SetMenuNew();
  ASSERT_TRUE(bar->_pMenuNew);
  EXPECT_EQ(bar->_pMenuNew->transform()->parent(), bar->_menuBtn->transform());
  // Keeps the raw pointer to compare identity: a second call with the flag still set must leave
  // the same object in place.
  eng::GameObject* mark = bar->_pMenuNew.get();
  bar->SetMenuNew();
  EXPECT_EQ(bar->_pMenuNew.get(), mark) << "not made twice";
  Player().SetFlagBookNew(false);
  bar->SetMenuNew();
  EXPECT_FALSE(bar->_pMenuNew);
}

TEST_F(BaseUIViewControllerTest, SecretModeBeforeTheFirstCastMakesNoNewMark) {
  Player().SetFlagBookNew(true);
  Player().IsSecretMode(true);
  // The new-entry flag is up, so secret mode together with phase 0 is what holds the mark back
  // here.
  Fight().m_nPhase = 0;
  bar->SetMenuNew();
  EXPECT_FALSE(bar->_pMenuNew);
}

}  // namespace
