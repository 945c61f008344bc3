/*
 * Covers the one-time equipment offer from its trigger to the saved purchase. LevelCheck opens it
 * when the player reaches a milestone, and OpenOneChancePopup compares each piece's level with a
 * target taken from the player's level, storing the missing levels and a price. OneChanceBuy then
 * works from those stored numbers, so an offer has to be opened, or its numbers set by hand,
 * before buying. The opening count and the milestone live in the bundle.
 */
#include "FightingViewModelTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "frame/navigation/BF_PopupManager.h"

namespace {

// The target is three times the tens of the level: 39 gives 3 times 3, which is 9, and 109 gives
// 30. From 110 on the expected target is 0. The cases sit at the edges of the ranges, where a
// wrong bound would show.
TEST(OneChanceOffer, TargetLevelByPlayerLevel) {
  const std::pair<int, int> cases[] = {{10, 3},  {19, 3},  {20, 6},  {39, 9},   {40, 12}, {59, 15},
                                       {60, 18}, {79, 21}, {80, 24}, {99, 27}, {109, 30}, {110, 0}};
  for (const auto& [level, target] : cases) EXPECT_EQ(FightingViewModel::OneChanceTarget(level), target) << level;
}

TEST(OneChanceOffer, ACorruptSavedEquipmentIdIsLeftAloneWithALogLine) {
  eng::Log::ScopedCapture log;
  // An id is the piece's kind times 1000 plus its level, so 1005 is kind 1 at level 5 and 3000 is
  // kind 3 at level 0. An id outside its kind's thousand gives -1 and one warning, which makes
  // three here.
  EXPECT_EQ(FightingViewModel::EquipmentLevel(1, 1005), 5);
  EXPECT_EQ(FightingViewModel::EquipmentLevel(2, 2999), 999);
  EXPECT_EQ(FightingViewModel::EquipmentLevel(3, 3000), 0);
  EXPECT_EQ(FightingViewModel::EquipmentLevel(1, 0), -1);
  EXPECT_EQ(FightingViewModel::EquipmentLevel(1, 2005), -1);
  EXPECT_EQ(FightingViewModel::EquipmentLevel(4, 65535), -1);
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 3u);
}

class OfferTest : public FightingViewModelTest {
 protected:
  OfferTest() { UsePopups(); }
  GameInfoGroupBundle& game() { return fight->Bundle().GameInfo; }
  void Level(int level) { player->SetLevel(level); }
};

TEST_F(OfferTest, AMilestoneOpensTheOfferAndMovesOn) {
  Level(10);
  player->SetEquipRod(1001);  // rod 2 and 3 to raise: 380 + 680 coins, 70 % of it
  fight->LevelCheck();
  EXPECT_EQ(game().OneChanceOpenLevel, 20);
  EXPECT_EQ(game().OneChanceOpenCount, 1);
  EXPECT_EQ(fight->UpgradeRodNum, 2);
  // The rod alone costs 1060 coins, and 70 % of that is 742. Other pieces may add to it, so this
  // is a lower bound.
  EXPECT_GE(fight->ChanceBuyPrice, 742u);
  fight->LevelCheck();  // level 10 with milestone 20: nothing
  EXPECT_EQ(game().OneChanceOpenCount, 1);
}

TEST_F(OfferTest, AStorePurchaseStopsTheMilestones) {
  Level(10);
  game().InAppBuy = 1;
  // Level 10 would open the offer as above, but a value in InAppBuy keeps the milestone at 0.
  fight->LevelCheck();
  EXPECT_EQ(game().OneChanceOpenLevel, 0);
}

TEST_F(OfferTest, FiveOpeningsUseTheOfferUp) {
  Level(15);
  // Seven tries, two more than allowed, to show that the count stops at 5.
  for (int i = 0; i < 7; ++i) fight->OpenOneChancePopup();
  EXPECT_EQ(game().OneChanceOpenCount, 5);
}

TEST_F(OfferTest, ALowRodGainsLevelsAndAHighOneNone) {
  Level(15);  // target 3
  // Level 5 is already above the target of 3. The gain must be 0, not -2, while the reel at level
  // 1 gains 2.
  player->SetEquipRod(1005);
  player->SetEquipReel(2001);
  fight->OpenOneChancePopup();
  EXPECT_EQ(fight->UpgradeRodNum, 0);
  EXPECT_EQ(fight->UpgradeReelNum, 2);
}

TEST_F(OfferTest, ThePanelsLabelsShowLevelsGapsAndPrices) {
  eng::GameObject* panel = eng::GameObject::CreateUI("OneChance");
  auto label = [panel] { return eng::Ref<eng::Text>(eng::GameObject::CreateUI("Label", panel->transform())->AddComponent<eng::Text>()); };
  OneChanceLabels& labels = fight->m_OneChanceLabels;
  labels.tries = label();
  labels.subtitle = label();
  // Only the first entry of each label group is bound, the one for the rod; the others stay empty
  // during the opening.
  labels.now[0] = label();
  labels.gap[0] = label();
  labels.target[0] = label();
  labels.sale = label();
  Level(25);  // target 6
  player->SetEquipRod(1002);
  fight->OpenOneChancePopup();
  EXPECT_NE(labels.tries->text.find("5/5"), std::string::npos);
  EXPECT_EQ(labels.subtitle->text, "For Middle Level Player");
  EXPECT_EQ(labels.now[0]->text, "2");
  EXPECT_EQ(labels.target[0]->text, "6");
  EXPECT_EQ(labels.gap[0]->text, "\u25B24");
  // From 1000 on the price has a comma before its last three digits: in 1,500 it stands at index
  // 1, which is the length 5 less 4. Below 1000 there must be none.
  EXPECT_EQ(labels.sale->text.find(','), fight->ChanceBuyPrice >= 1000 ? labels.sale->text.size() - 4 : std::string::npos);
  fight->OpenOneChancePopup();
  // The label counts the tries left including the present one, so the second opening shows 4.
  EXPECT_NE(labels.tries->text.find("4/5"), std::string::npos);
}

TEST_F(OfferTest, NoPieceToRaiseStillCountsTheOpening) {
  Level(15);
  // The four pieces are at or above the target of 3, yet the opening is still used up.
  player->SetEquipRod(1003);
  player->SetEquipReel(2003);
  player->SetEquipLure(3004);
  player->SetEquipLine(4003);
  fight->OpenOneChancePopup();
  EXPECT_EQ(game().OneChanceOpenCount, 1);
  EXPECT_EQ(fight->UpgradeReelNum + fight->UpgradeRodNum + fight->UpgradeLureNum + fight->UpgradeLineNum, 0);
}

TEST_F(OfferTest, CoinsEqualToThePriceBuyNothing) {
  fight->ChanceBuyPrice = 500;
  fight->UpgradeRodNum = 2;
  // Exactly the price: a purchase needs more coins than it costs.
  player->SetCoin(500);
  const int rod = player->GetEquipRod();
  fight->OneChanceBuy();
  EXPECT_EQ(player->GetCoin(), 500);
  EXPECT_EQ(player->GetEquipRod(), rod);
  EXPECT_TRUE(BaseFrame::BF_PopupManager::ActivePopup());  // the no-money popup
}

TEST_F(OfferTest, ABuyRaisesEveryPieceAndIsSaved) {
  Level(15);
  player->SetEquipRod(1000);
  player->SetEquipReel(2002);
  player->SetEquipLure(3003);
  player->SetEquipLine(4001);
  fight->OpenOneChancePopup();
  const std::uint32_t price = fight->ChanceBuyPrice;
  // One coin over the price is the least that buys, and it leaves 1 to find after the restart.
  player->SetCoin(static_cast<int>(price) + 1);
  const int mcoins = player->GetMCoin();
  fight->OneChanceBuy();
  Restart();
  player->LoadEquipItem();
  EXPECT_EQ(player->LoadCoin(), 1);
  EXPECT_EQ(player->LoadMCoin(), mcoins + 100);
  EXPECT_EQ(player->LoadRod(), 1003);
  EXPECT_EQ(player->LoadReel(), 2003);
  EXPECT_EQ(player->LoadLure(), 3003);
  EXPECT_EQ(player->LoadLine(), 4003);
}

}  // namespace
