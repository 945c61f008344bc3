/*
 * Exercises the aquarium model in play: which tank takes the next fish, when tanks count as full,
 * how tanks are bought, and what owning them does to the player's stats. The helpers write the
 * fish list and the ownership flags directly, then the tests call the model and look at its marks,
 * the stored text or the player bundle. Tests that involve stats or feed first register a player
 * model, since the aquarium looks it up in the app container.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AquariumFixture.h"
#include "collection/aquarium/AquaDateText.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "frame/app/BF_App.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "platform/StorePurchaseHooks.h"

namespace {

class AquaModelTest : public AquariumFixture {
 protected:
  // Adds to the fish already there, so 9 and then 1 make 10. Pushing into the list bypasses
  // AddTemplate, hence nothing is saved, and the full marks have to be recomputed by hand at the
  // end.
  void Keep(int tank, int count) {
    for (int i = 0; i < count; ++i) {
      AquaSlot fish;
      fish.SetUp(tank, false, 1, 1, 1, "2026/12/31", AquaDateText::Now(), 12.5f, 40);
      aqua->_slotList.push_back(fish);
    }
    aqua->SetFullMark();
  }
  // Owns tanks 0 to tanks - 1 and takes the others away. Just the flags change: marks, buffs and
  // the store keep their old state until something refreshes them.
  void Own(int tanks) {
    for (int tank = 0; tank < 7; ++tank) aqua->m_ActiveAqua[static_cast<std::size_t>(tank)] = tank < tanks;
  }
  // A player model over a new bundle, where the aquarium finds it.
  std::shared_ptr<PlayerViewModel> Player() {
    auto player = std::make_shared<PlayerViewModel>(
        std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(BF_Table::Instance())), BF_Table::Instance());
    // Registered under the exact view model type, which is the key for the lookup.
    BaseFrame::BF_App::Ioc().RegisterInstance<PlayerViewModel>(player);
    return player;
  }
};

// Tanks are tried in order of their number, each holding 10 fish by default. The result is a tank
// index, or -1 when no owned tank has room.
TEST_F(AquaModelTest, SelectEmptySlotSkipsFullAndUnownedTanks) {
  Own(3);
  Keep(0, 10);
  EXPECT_EQ(aqua->SelectEmptySlot(), 1);
  Keep(1, 10);
  EXPECT_EQ(aqua->SelectEmptySlot(), 2);
  Keep(2, 10);
  EXPECT_EQ(aqua->SelectEmptySlot(), -1);  // tank 3 is empty but not owned
  EXPECT_TRUE(aqua->m_FishingSceneFullMark);
}

// A tank's own mark compares its fish with its slots; the fishing scene's mark needs every owned
// tank to be full. Buying slots lifts the limit from 10 to 12, leaving 12 - 10 = 2 free, so the
// scene's mark drops without a fish being removed.
TEST_F(AquaModelTest, FullMarksFollowTheSlots) {
  Keep(0, 9);
  EXPECT_FALSE(aqua->m_SelectSceneFullMark[0]);
  EXPECT_FALSE(aqua->m_FishingSceneFullMark);
  Keep(0, 1);
  EXPECT_TRUE(aqua->m_SelectSceneFullMark[0]);
  EXPECT_TRUE(aqua->m_FishingSceneFullMark);  // only tank 0 owned, and full
  EXPECT_FALSE(aqua->m_SelectSceneFullMark[1]);
  aqua->BuyMaxSlot();
  EXPECT_EQ(aqua->SlotMax(), 12);
  EXPECT_EQ(aqua->SlotRemain(), 2);
  EXPECT_FALSE(aqua->m_FishingSceneFullMark);
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_96"});
}

// The selected tank and the fish's own tank differ on purpose: the fish goes to tank 0, but its
// grow time of 10800 is taken from the row of selected tank 2.
TEST_F(AquaModelTest, AKeptFishIsSavedAtOnce) {
  aqua->m_SelectAquaID = 2;
  AquaSlot fish;
  fish.SetUp(0, false, 5, 2, 1, "2026/12/31", "12/31/2026 9:00:00 AM", 30, 70);
  EXPECT_EQ(fish.m_CatchTime, "12/31/2026 09:00:00");  // kept in the invariant form
  EXPECT_EQ(fish.m_GrowTime, 10800u);                   // the selected tank's row, as it always was
  aqua->AddTemplate(fish);
  EXPECT_EQ(SecurityPlayerPrefs::GetString("AquaSlotData", "").substr(0, 2), "1;");
  // The arguments are the tank and the position among that tank's fish; a position past the end
  // gives null.
  ASSERT_NE(aqua->GetTemplate(0, 0), nullptr);
  EXPECT_EQ(aqua->GetTemplate(0, 0)->m_FishID, 5);
  EXPECT_EQ(aqua->GetTemplate(0, 1), nullptr);
  EXPECT_EQ(aqua->GetAquaList(0).size(), 1u);
  EXPECT_FALSE(aqua->CheckMaxMark());
  // The pointer leads to the kept fish itself, not to a copy, so the mark set here is seen by the
  // check on the next line.
  aqua->GetTemplate(0, 0)->m_MaxMark = true;
  EXPECT_TRUE(aqua->CheckMaxMarkAquaList(0));
  EXPECT_FALSE(aqua->CheckMaxMarkAquaList(1));
}

// The purchase comes in through the store's hook, as the index of the tank. It has to open the
// tank, refresh the full mark, announce the change once and save, all before the hook returns.
TEST_F(AquaModelTest, ABoughtTankClearsTheFullMarkAndIsSaved) {
  Player();
  Own(1);
  aqua->m_flagDataLoad = true;
  Keep(0, aqua->SlotMax(0));
  ASSERT_TRUE(aqua->m_FishingSceneFullMark);
  int redraws = 0;
  aqua->onTanksChanged = [&redraws] { ++redraws; };
  const auto& openTank = StorePurchaseHooks::Installed().openAquariumTank;
  // Stops the test here rather than calling a hook that nobody installed.
  ASSERT_TRUE(openTank) << "the store's tank grant reaches no aquarium";
  openTank(1);
  EXPECT_FALSE(aqua->m_FishingSceneFullMark);
  EXPECT_EQ(aqua->SelectEmptySlot(), 1);
  EXPECT_EQ(redraws, 1);
  Restart();
  EXPECT_TRUE(aqua->m_ActiveAqua[1]);
  // The fish were put in the list without a save, so finding them after the restart shows that the
  // purchase stored the whole aquarium and not just the new tank.
  EXPECT_EQ(aqua->SlotUsed(0), aqua->SlotMax(0));
}

// Tanks run from 0 to 6, which makes 7 the first index out of range.
TEST_F(AquaModelTest, ABoughtTankOutsideTheSevenChangesNothing) {
  const std::string before = aqua->ToText();
  StorePurchaseHooks::Installed().openAquariumTank(7);
  EXPECT_EQ(aqua->ToText(), before);
}

// Buffs over the shipped aquarium table, and the stats they reach.
TEST_F(AquaModelTest, OwnedTanksBuffThePlayersStats) {
  // The expected buff is the total over the owned tanks. The third tank, for example, adds 30
  // attack and 5 striking damage to the 5 already there, giving {30, 0, 10, 0}.
  struct Case {
    int owned;
    std::array<std::uint16_t, 4> buff;  // attack, reel speed, striking damage, line
  };
  auto player = Player();
  const PlayerGroupBundle& stats = player->PlayerBundle->PlayerGroup;
  player->LoadStats();
  // The stats are a reference into the live bundle, while these four are copies taken before any
  // tank buff. Every step is compared with the same base, so a buff added on top of the previous
  // one instead of replacing it would fail at the third tank.
  const float rod = stats.m_rodDamage, reel = stats.m_rollingReelSpeed, lure = stats.m_strikingDamage,
              line = stats.m_lineLength;
  for (Case c : {Case{1, {0, 0, 0, 0}}, Case{2, {0, 0, 5, 0}}, Case{3, {30, 0, 10, 0}}, Case{4, {70, 0, 10, 20}},
                 Case{5, {70, 20, 10, 50}}, Case{6, {120, 20, 20, 90}}, Case{7, {200, 50, 20, 150}}}) {
    Own(c.owned);
    aqua->SetAquaBuff();
    EXPECT_EQ(aqua->m_AquaBuff, c.buff) << c.owned << " tanks";
    EXPECT_EQ(player->PlayerBundle->AquaGroup.m_AquariumBuff,
              std::vector<std::uint16_t>(c.buff.begin(), c.buff.end()));
    EXPECT_FLOAT_EQ(stats.m_rodDamage, rod + c.buff[0]) << c.owned << " tanks";
    EXPECT_FLOAT_EQ(stats.m_rollingReelSpeed, reel + c.buff[1]) << c.owned << " tanks";
    EXPECT_FLOAT_EQ(stats.m_strikingDamage, lure + c.buff[2]) << c.owned << " tanks";
    EXPECT_FLOAT_EQ(stats.m_lineLength, line + c.buff[3]) << c.owned << " tanks";
  }
}

// Ownership is cut back to one tank after saving, and that alone does not touch the buffs. The
// totals of three tanks can therefore only come from the load.
TEST_F(AquaModelTest, ALoadedSaveBuffsTheStats) {
  auto player = Player();
  Own(3);
  aqua->OnDataSave();
  Own(1);
  aqua->OnDataLoad();
  EXPECT_EQ(player->PlayerBundle->AquaGroup.m_AquariumBuff, (std::vector<std::uint16_t>{30, 0, 10, 0}));
}

// The feed stock starts at 3, so adding 4 gives 7. Saving on exit through the player model writes
// the aquarium too: no fish, then the stock of 7.
TEST_F(AquaModelTest, ThePlayerModelReachesTheFeedStockAndTheSave) {
  auto player = Player();
  player->AddFishFood(4);
  EXPECT_EQ(aqua->m_FishFood, 7);
  player->SaveBeforeExit();
  EXPECT_EQ(SecurityPlayerPrefs::GetString("AquaSlotData", "").substr(0, 4), "0;7;");
}

}  // namespace
