// The level-up card's video: twice the pending coins, paid once, and the card closed.
#include <gtest/gtest.h>

#include "engine/device/FakeReachability.h"
#include "platform/AdFixture.h"

namespace {

class LevelUpVideoTest : public adtest::AdFixture {
 protected:
  static PopupUiViewController* InFront() {
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }
};

TEST_F(LevelUpVideoTest, TheVideoPaysTwiceThePendingCoinsOnceAndClosesTheCard) {
  eng::Device::SetReachability(std::make_shared<eng::FakeReachability>());
  WaitForLoads();
  PlayerViewModel& player = *Player();
  player.levelUpRewardCoin = 1000;
  const int coins = player.GetCoin();
  BaseFrame::BF_PopupManager::OpenLevelUpPopup();
  PopupUiViewController* card = InFront();
  ASSERT_TRUE(card && card->_npcLevelUpRootShown);
  card->LevelupCoinAdsBtnAction();
  h.StepFrames(1);
  h.StepSeconds(network_->options().rewardedSeconds);
  PressClose("LocalAd Rewarded");
  EXPECT_EQ(player.GetCoin(), coins + 2000);
  EXPECT_EQ(player.levelUpRewardCoin, 0);
  // What is left in front is the reward notice; closing everything pays nothing more.
  ASSERT_TRUE(InFront());
  EXPECT_FALSE(InFront()->_npcLevelUpRootShown);
  while (InFront()) InFront()->OnBackKey();
  EXPECT_EQ(player.GetCoin(), coins + 2000);
}

}  // namespace
