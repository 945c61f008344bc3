/*
 * Checks that settings outlive a restart: a test changes the fixture's player, calls the saver for
 * that value, then typically builds a second player with Start() and reads the value from there.
 * The two players share stored preferences but not memory, so what the second one shows must have
 * gone through storage. Some tests also read an entry directly, which pins its key and encoding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "frame/sound/BF_Vibration.h"
#include "model/UnbiasedDateTime.h"

namespace {

class PlayerSettingsTest : public ModelTest {
 protected:
  void SetUp() override { player = Start(); }
  std::shared_ptr<PlayerViewModel> player;
};

TEST_F(PlayerSettingsTest, VibrationIsStoredInvertedAndTellsTheService) {
  EXPECT_TRUE(player->GetVibration());
  player->SetVibration(false);
  // The setter passes the new state to the service at once, before anything is saved.
  EXPECT_FALSE(BaseFrame::BF_Vibration::IsActive());
  player->SaveVibration();
  // 1 stands for switched off. The default of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Vibration", -1), 1);
  // Switched back on by hand, so that the FALSE after the next Start() can only come from loading.
  BaseFrame::BF_Vibration::IsActive(true);
  auto again = Start();
  EXPECT_FALSE(again->GetVibration());
  EXPECT_FALSE(BaseFrame::BF_Vibration::IsActive());
  // 0x10000 has its low 16 bits clear, so it reads as 0, which means vibration on.
  SecurityPlayerPrefs::SetInt("Vibration", 0x10000);  // only the low 16 bits count
  EXPECT_TRUE(Start()->GetVibration());
  EXPECT_TRUE(BaseFrame::BF_Vibration::IsActive());
}

TEST_F(PlayerSettingsTest, TutorialAndUnitAreOneOrZero) {
  player->PlayerBundle->GameSystemGroup.m_flagTutorial = false;
  player->SaveTutorial();
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Tutorial", -1), 0);
  player->PlayerBundle->GameSystemGroup.m_flagTutorial = true;
  player->SaveTutorial();
  player->SetUSAUnit(true);
  player->SaveUnit();
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Unit", -1), 1);
  auto again = Start();
  EXPECT_TRUE(again->PlayerBundle->GameSystemGroup.m_flagTutorial);
  EXPECT_TRUE(again->GetUSAUnit());
}

TEST_F(PlayerSettingsTest, SignInIsAssumedUntilStoredOtherwise) {
  EXPECT_TRUE(player->LoadPlatfromLogin());
  player->PlayerBundle->GameInfo.m_isauthenticated = false;
  player->SavePlatfromLogin();
  EXPECT_FALSE(player->LoadPlatfromLogin());
}

TEST_F(PlayerSettingsTest, TheCloudSaveDateIsStampedWithTheCheatResistantNow) {
  EXPECT_EQ(player->LoadCloudeSaveDate(), "--/--/---- --:--:--");
  player->SaveCloudeSaveDate();
  const std::string stamp = UnbiasedDateTime::Now().ToText();
  EXPECT_EQ(Start()->LoadCloudeSaveDate(), stamp);
  EXPECT_TRUE(DateTime::ParseText(stamp).has_value());
}

TEST_F(PlayerSettingsTest, QuestStateAndVersionsRoundTrip) {
  player->QuestID(12);
  player->QuestCurrentCount(3);
  player->FinishQuest(true);
  player->QuestNewCheck(false);
  player->SaveQuest();
  player->SaveQuestCount();
  player->SaveFinishQuest();
  player->SaveQuestNewCheck();
  player->PlayerBundle->GameInfo.m_NowVer = {1, 2, 3};
  player->SaveCurrentVersion();
  auto again = Start();
  EXPECT_EQ(again->QuestID(), 12);
  EXPECT_EQ(again->QuestCurrentCount(), 3);
  EXPECT_TRUE(again->FinishQuest());
  EXPECT_FALSE(again->QuestNewCheck());
  // The required count is not among the saved values; it comes from the table row of the restored
  // quest 12.
  EXPECT_EQ(again->QuestMaxCount(), Tables().GetTblQuest(12).nRequired_Counts);
  EXPECT_EQ(again->LoadCurrentVersion(2), 3);
  EXPECT_EQ(again->PlayerBundle->GameInfo.m_NowVer[2], 3);
  // A version has three parts, so 2 is the last valid index.
  EXPECT_THROW(again->LoadCurrentVersion(3), std::out_of_range);
}

TEST_F(PlayerSettingsTest, CountersAndPurchaseFlagsAreStoredByTheirSavers) {
  player->AddRewardClickNum(3);
  player->SaveRewardClickNum();
  player->AddPackagePopupCount(2);  // the per-catch counter lives in memory only
  player->PlayerBundle->PlayerInfoGroup.m_flagLevelUpPack02_01 = true;
  player->SaveInAppLevelUpPackBuy02_01();
  player->PlayerBundle->InAppGroup.InAppEventFeed2 = true;
  player->SaveInAppEventFeed2();
  auto again = Start();
  EXPECT_EQ(again->GetRewardClickNum(), 3);
  EXPECT_EQ(again->GetPackagePopupCount(), 0);
  EXPECT_TRUE(again->PlayerBundle->PlayerInfoGroup.m_flagLevelUpPack02_01);
  EXPECT_TRUE(again->PlayerBundle->InAppGroup.InAppEventFeed2);
  // The key lacks the "Up" of the field name m_flagLevelUpPack02_01. Saver and loader have to
  // agree on this spelling, or purchases already stored would no longer be found.
  EXPECT_TRUE(SecurityPlayerPrefs::GetBool("m_flagLevelPack02_01", false));
  EXPECT_TRUE(SecurityPlayerPrefs::GetBool("InAppEventFeed2", false));
}

}  // namespace
