/*
 * Exercises the load that runs when a PlayerViewModel is constructed, and the savers that feed it.
 * Tests prepare the stored entries, through savers or by writing them directly, then construct a
 * player and compare its values with the saved ones or with the defaults. The cases cover empty
 * storage, a full round trip, damaged and out-of-range entries, the choice of user, an incomplete
 * bundle and the save made on exit. Entries have to be in place before construction, since most of
 * the reading happens there.
 */
#include <gtest/gtest.h>

#include "ModelTest.h"
#include "data/prefs/PrefsScheme.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/sound/BF_Vibration.h"
#include "model/PlayerModelHooks.h"
#include "model/UnbiasedDateTime.h"

namespace {

using PlayerViewModelLoadTest = ModelTest;

TEST_F(PlayerViewModelLoadTest, AFirstStartKeepsTheNewPlayersDefaultsExceptTheUnit) {
  auto bundle = NewBundle();
  // The new bundle starts with the flag set, so finding it false after construction shows that the
  // load overwrote it with the missing entry's default.
  ASSERT_TRUE(bundle->GameSystemGroup.m_flagUSAUnit);
  // Forced off first, so that the TRUE further down proves that loading switches the service on.
  BaseFrame::BF_Vibration::IsActive(false);
  PlayerViewModel player(bundle, Tables());
  EXPECT_EQ(player.GetLevel(), 1);
  EXPECT_EQ(player.GetExp(), 0);
  // With no entry stored, the needles start full, at the maximum of the level 1 row.
  EXPECT_EQ(player.GetNeedle(), Tables().GetTblUser(1).nMax_Niddle_Amount);
  EXPECT_EQ(player.GetCoin(), 0);
  EXPECT_EQ(player.GetEquipRod(), 1000);
  EXPECT_EQ(player.GetEquipBoat(), 5000);
  EXPECT_EQ(player.GetAttack(), Tables().GetTblUser(1).attack);
  EXPECT_EQ(player.GetStr(), Tables().GetTblUser(1).strength);
  EXPECT_FLOAT_EQ(player.PlayerBundle->PlayerGroup.m_attackSpeed, 1.0f);
  // A fresh player spends no capsule until it switches one on.
  EXPECT_FALSE(player.GetShowStkTimeCapsule());
  EXPECT_FALSE(player.GetShowXpCapsule());
  EXPECT_FALSE(player.GetShowCoinCapsule());
  EXPECT_FALSE(player.GetUSAUnit());
  EXPECT_TRUE(player.GetVibration());
  EXPECT_TRUE(BaseFrame::BF_Vibration::IsActive());
  EXPECT_FALSE(player.PlayerBundle->GameSystemGroup.m_flagTutorial);
  EXPECT_EQ(player.QuestID(), 1);
  EXPECT_TRUE(player.QuestNewCheck());
  EXPECT_EQ(player.GetNeedleTime(), 600);
  // Timers never saved end now: they count as run out.
  EXPECT_EQ(player.GetNeedleTimeStamp(), UnbiasedDateTime::Now());
  EXPECT_EQ(player.GetAdEndTimestamp(eAdCoolDown::Mcoin), UnbiasedDateTime::Now());
}

TEST_F(PlayerViewModelLoadTest, EverySavedValueIsReadBackAtTheNextStart) {
  auto player = Start();
  player->SetLevel(12);
  player->SaveLevel();
  player->SetMCoin(77);
  player->SaveMCoin();
  player->SetEquipReel(2003);
  player->SaveReel();
  player->SetStkTimeCapsuleCount(4);
  player->SetShowStkTimeCapsule(true);
  player->SaveCapsuleItemSTime();
  player->PlayerBundle->SmeltingGroup.m_wLineAbility[2] = 8;
  player->PlayerBundle->SmeltingGroup.m_wLineAbilityValue[2] = 2.5f;
  player->SaveLineAbility();
  player->SaveLineAbilityValue();
  player->SetLureEffect(true);
  player->SetLureEffectTime(900);
  player->SetLureEffectTimeStamp(UnbiasedDateTime::Now().AddSeconds(900));
  player->SaveLureEffectTimeStamp();
  // 70000 lies above the 16-bit limit of 65535; cut to 16 bits it would come back as 4464.
  player->SetAdTime(eAdCoolDown::Needle, 70000);
  player->SaveAdNeedleTime();
  (*player->PlayerBundle->FishBookGroup.m_wFishBookCount)[4] = 2;
  // The argument 5 has to cover element 4, the one changed above and read back below.
  player->SaveFishBookCount(5);
  player->SetUSAUnit(true);
  player->SaveUnit();
  player->QuestID(9);
  player->SaveQuest();
  player->PlayerBundle->InAppGroup.InAppStartPack = true;
  player->SaveInAppStartPack();

  auto again = Start();
  EXPECT_EQ(again->GetLevel(), 12);
  // Attack has no saver call here; it is derived again from the table row of the restored level.
  EXPECT_EQ(again->GetAttack(), Tables().GetTblUser(12).attack);
  EXPECT_EQ(again->GetMCoin(), 77);
  EXPECT_EQ(again->GetEquipReel(), 2003);
  EXPECT_EQ(again->GetStkTimeCapsuleCount(), 4u);
  EXPECT_TRUE(again->GetShowStkTimeCapsule());
  EXPECT_EQ(again->PlayerBundle->SmeltingGroup.m_wLineAbility[2], 8);
  EXPECT_FLOAT_EQ(again->PlayerBundle->SmeltingGroup.m_wLineAbilityValue[2], 2.5f);
  EXPECT_TRUE(again->GetLureEffect());
  EXPECT_EQ(again->GetLureEffectTime(), 900);
  EXPECT_EQ(again->PlayerBundle->TimeCheatGroup.m_wLureEffectEndTimestamp, UnbiasedDateTime::Now().AddSeconds(900));
  EXPECT_EQ(again->GetAdTime(eAdCoolDown::Needle), 70000u);  // the needle cool-down keeps 32 bits
  EXPECT_EQ(again->GetFishBookCountArr()[4], 2);
  EXPECT_TRUE(again->GetUSAUnit());
  EXPECT_EQ(again->QuestID(), 9);
  EXPECT_TRUE(again->PlayerBundle->InAppGroup.InAppStartPack);
}

TEST_F(PlayerViewModelLoadTest, DamagedEntriesReadAsTheLoadersDefaults) {
  auto player = Start();
  player->SetCoin(500);
  player->SaveCoin();
  player->SetLevel(20);
  player->SaveLevel();
  player->SaveNeedleTime();
  // Writes the raw text straight into the underlying preferences under the user's entry name, past
  // the encryption and integrity tail that SecurityPlayerPrefs would add.
  auto spoil = [](const std::string& key, const std::string& stored) {
    eng::PlayerPrefs::SetString(PrefsScheme::EntryName(SecurityPlayerPrefs::UserID, key), stored);
  };
  spoil("Money", "not base64 at all!");
  spoil("Level", PrefsScheme::EncryptText("20"));  // no integrity tail: a changed value
  // Here the tail matches, so the entry passes the integrity check and fails only as a number:
  // "12abc" must not be read as 12.
  spoil("Exp", PrefsScheme::EncryptText("12abc" + PrefsScheme::MakeHash("12abc")));
  // End times live in the plain preferences under their own key, so this one needs no entry name.
  eng::PlayerPrefs::SetString("NeedleTimeEndTime", "yesterday");
  // The capture has to be open before Start(), because the warnings are logged while the player
  // loads.
  eng::Log::ScopedCapture log;
  auto again = Start();
  EXPECT_EQ(again->GetCoin(), 0);
  EXPECT_EQ(again->GetLevel(), 1);
  // Attack has to follow the level actually used, 1, and not the 20 of the refused entry.
  EXPECT_EQ(again->GetAttack(), Tables().GetTblUser(1).attack);
  EXPECT_EQ(again->GetExp(), 0);
  EXPECT_EQ(again->GetNeedleTimeStamp(), UnbiasedDateTime::Now());  // an unreadable end time has run out
  EXPECT_GE(log.Count(eng::Log::Level::Warning), 3u);
}

TEST_F(PlayerViewModelLoadTest, StoredValuesOutsideTheirRangeAreRefused) {
  // Written through the regular setter, so the entry decrypts correctly and only the range check
  // can refuse it.
  SecurityPlayerPrefs::SetInt("Level", 250);
  SecurityPlayerPrefs::SetInt("SpecialBuffType", 9);
  eng::Log::ScopedCapture log;
  auto player = Start();
  EXPECT_EQ(player->GetLevel(), 1);
  // The special buffs have a loader of their own, and its warning appears only once it has been
  // called.
  player->LoadSpecialBuffAll();
  EXPECT_EQ(player->GetSpecialBuffType(), SpecialBuff::Max);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"level 250"}));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"special buff type 9"}));
}

TEST_F(PlayerViewModelLoadTest, TheLastUsersIdChoosesTheEntriesRead) {
  // The user id is part of the entry name, so both amounts are stored side by side under the same
  // key, "Money".
  SecurityPlayerPrefs::UserID = "LASTUSER";
  SecurityPlayerPrefs::SetInt("Money", 900);
  SecurityPlayerPrefs::UserID = "DEVICE";
  SecurityPlayerPrefs::SetInt("Money", 5);
  // The last user's id is kept in the plain preferences and must be read before any other entry.
  // Loaded under "DEVICE", the coins would be 5 instead of 900.
  eng::PlayerPrefs::SetString("UserID", "LASTUSER");
  eng::PlayerPrefs::SetString("UserName", "Angler");
  auto player = Start();
  EXPECT_EQ(SecurityPlayerPrefs::UserID, "LASTUSER");
  EXPECT_EQ(SecurityPlayerPrefs::UserName, "Angler");
  EXPECT_EQ(player->GetCoin(), 900);
  // SaveUserID stores the shared static id as it is at the time of the call, not the one found
  // while loading.
  SecurityPlayerPrefs::UserID = "OTHER";
  player->SaveUserID();
  EXPECT_EQ(eng::PlayerPrefs::GetString("UserID", ""), "OTHER");
}

TEST_F(PlayerViewModelLoadTest, SecretModeAtLoadMeansTheTutorialIsDone) {
  auto bundle = NewBundle();
  // Has to be set before construction, because the load looks at it. Nothing in storage marks the
  // tutorial as done.
  bundle->GameSystemGroup.m_secretMode = true;
  PlayerViewModel player(bundle, Tables());
  EXPECT_TRUE(player.PlayerBundle->GameSystemGroup.m_flagTutorial);
}

TEST_F(PlayerViewModelLoadTest, ABundleWithoutItsItemListsLoadsWhatItHas) {
  SecurityPlayerPrefs::SetInt("Money", 40);
  // Built directly instead of by NewBundle(), so its item lists are not filled. Loading has to
  // cope with that, while a saver given index 0 throws.
  PlayerViewModel player(std::make_shared<PlayerBundleV1>(Tables()), Tables());
  EXPECT_EQ(player.GetCoin(), 40);
  EXPECT_THROW(player.SaveTreasureBuff(0), std::out_of_range);
}

TEST_F(PlayerViewModelLoadTest, TheExitSaveStoresEveryTimerWithItsDate) {
  int aquariumSaves = 0;
  // Counts the calls, so a missing aquarium save and a repeated one would both fail the test.
  PlayerModelHooks::Installed().saveAquarium = [&] { ++aquariumSaves; };
  auto player = Start();
  player->SetAdTime(eAdCoolDown::Feed, 42);
  player->SetAdNowDate(eAdCoolDown::Feed, "06/01/2027 10:00:00");
  player->SetAdBoatTime(120);
  player->SetMapID(7);
  player->SetOnSpecialBuff(true);
  // None of the single savers is called before this, so every value checked below depends on this
  // one call.
  player->SaveBeforeExit();
  EXPECT_EQ(aquariumSaves, 1);
  auto again = Start();
  EXPECT_EQ(again->GetAdTime(eAdCoolDown::Feed), 42u);
  EXPECT_EQ(again->GetAdNowDate(eAdCoolDown::Feed), "06/01/2027 10:00:00");
  EXPECT_EQ(again->GetAdBoatTime(), 120);
  EXPECT_EQ(again->GetMapID(), 7);
  again->LoadSpecialBuffAll();
  EXPECT_TRUE(again->GetOnSpecialBuff());
}

}  // namespace
