/*
 * Checks how a player's saved record is generated, turned into JSON and read back. The fixture
 * feeds short tab-separated tables to a BF_Table, GenerateNew builds a PlayerBundleV1 from that
 * table, and PlayerBundleJson writes the record as text and fills a second one from it. Expected
 * dates rest on the harness clock, which stands at 09:00 local time on 12/31/2026, so tests that
 * look at dates create a harness first. The last test leaves JSON aside and checks that a view
 * model sharing the record writes through to it and to the vibration device.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "data/bundle/DeviceViewModel.h"
#include "data/bundle/PlayerBundleJson.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/device/Device.h"
#include "engine/device/FakeVibrator.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "platform/UnbiasedTime.h"
#include "support/Harness.h"

namespace {

// Only the id and the map vary between fish rows. The row has no header, so a field is known by
// its position alone and the column order matters.
std::string FishLine(int id, int map) {
  return std::to_string(id) + "\t1\tfish\t" + std::to_string(map) + "\t1\tf\to\t100\t2500\t5\t7\t1\t1\t1\t0\t0\t1\t0\t0\t1\t0\n";
}

// The stats text fills five columns by itself, so it must hold exactly four tabs; one fewer would
// shift the columns after it. Each kind of tackle has its own stat column, from the rod in the
// first to the boat in the fifth.
std::string ItemLine(int id, int type, const std::string& stats) {
  return std::to_string(id) + "\titem\t" + std::to_string(type) + "\t0\t0\t0\t" + stats + "\tt\ti\t0\t0\t0\n";
}

class PlayerBundle : public testing::Test {
 protected:
  void SetUp() override {
    // Level 1 carries what a new player starts with: attack 1, strength 10 and, in the last
    // column, 30 needles. The second and third columns are the level's own experience and the
    // running total, so level 2 has 20 and 10 + 20 = 30.
    fixture.Set("tbl_user", "1\t10\t10\t1\t10\t0\t30\n2\t20\t30\t2\t12\t100\t31\n");
    fixture.Set("tbl_fishInfo", FishLine(1, 1) + FishLine(2, 1) + FishLine(3, 2));
    fixture.Set("tbl_map", "1\tBay\t1\t100\n2\tReef\t5\t300\n");
    // One item per tackle kind, each with a different stat, so that a value taken from the wrong
    // item or column shows up. The three rows of type 21 are treasures and give a treasure amount
    // of 2, one less than the rows.
    fixture.Set("tbl_item", ItemLine(1000, 1, "12\t0\t0\t0\t0") + ItemLine(2000, 2, "0\t12.5\t0\t0\t0") +
                                ItemLine(3000, 3, "0\t0\t7.25\t0\t0") + ItemLine(4000, 4, "0\t0\t0\t120\t0") +
                                ItemLine(5000, 5, "0\t0\t0\t0\t5") + ItemLine(6000, 21, "0\t0\t0\t0\t0") +
                                ItemLine(6001, 21, "0\t0\t0\t0\t0") + ItemLine(6002, 21, "0\t0\t0\t0\t0"));
    Load();
  }
  // Replaces the table with one built from the fixture's present texts. A test that calls
  // fixture.Set after SetUp must call this again, or it would go on using the rows loaded before.
  void Load() {
    table.emplace(fixture.MakeTable());
    table->Init();
  }

  // Members are built in this order and destroyed in reverse, so the harness is in place before
  // the table loads and outlives it.
  test::Harness harness;
  eng::Log::ScopedCapture quiet;
  test::TableFixture fixture;
  std::optional<BF_Table> table;
};

TEST_F(PlayerBundle, GenerateNewGivesANewPlayersDefaults) {
  const PlayerBundleV1 bundle = PlayerBundleV1::GenerateNew(*table);
  const PlayerGroupBundle& player = bundle.PlayerGroup;
  EXPECT_EQ(bundle.version, 1);
  EXPECT_EQ(player.m_level, 1);
  EXPECT_EQ(player.m_niddle, 30);
  EXPECT_EQ(player.m_coin, 0);
  // The starting tackle is the lowest item of each kind, whose id is the kind times 1000. The five
  // stats below come from those items' rows in SetUp.
  EXPECT_EQ((std::vector<int>{player.m_wRod, player.m_wReel, player.m_wLure, player.m_wLine, player.m_wBoat}),
            (std::vector<int>{1000, 2000, 3000, 4000, 5000}));
  EXPECT_FLOAT_EQ(player.m_rodDamage, 12.0f);
  EXPECT_FLOAT_EQ(player.m_rollingReelSpeed, 12.5f);
  EXPECT_FLOAT_EQ(player.m_strikingDamage, 7.25f);
  EXPECT_FLOAT_EQ(player.m_lineLength, 120.0f);
  EXPECT_FLOAT_EQ(player.m_fishBlock, 5.0f);
  EXPECT_EQ(player.m_attack, 1);
  EXPECT_EQ(player.m_str, 10);
  EXPECT_EQ(player.m_wVolume, 100);
  // The bare constructor leaves the XP flag true, as ConstructorAloneLeavesGeneratedPartsEmpty
  // shows, so the false here is GenerateNew's doing.
  EXPECT_FALSE(player.m_isShowCapsuleItemSTime || player.m_isShowCapsuleItemXP || player.m_isShowCapsuleItemCoin);
  EXPECT_EQ(player.m_SpecialBuffType, SpecialBuff::Max);

  EXPECT_EQ(bundle.QuestGroup.m_QuestID, 1);
  EXPECT_TRUE(bundle.QuestGroup.m_QuestNewCheck);
  EXPECT_EQ(bundle.GameSystemGroup.m_wSecretOpenTime, 600);
  EXPECT_EQ(bundle.GameSystemGroup.m_wLureEffectTime, 1800);
  EXPECT_EQ(bundle.GameSystemGroup.m_wTurtleEffectTime, 300);
  EXPECT_TRUE(bundle.GameSystemGroup.m_flagVibration);
  EXPECT_TRUE(bundle.GameSystemGroup.m_flagUSAUnit);
  EXPECT_EQ(bundle.SaveDataGroup.m_szCloudeSaveDate, "--/--/---- --:--:--");
  EXPECT_EQ(bundle.SaveDataGroup.m_szNowDate, "12/31/2026 09:00:00");  // the harness clock, local time
  EXPECT_EQ(bundle.MultiGroup.m_MyCountry, "aq");
  // An empty id and an absent name are different states: the first is a string of length zero, the
  // second holds no value at all.
  EXPECT_EQ(bundle.MultiGroup.m_MultiMyParticipantId, std::string());
  EXPECT_FALSE(bundle.MultiGroup.m_MultiMyName.has_value());
  EXPECT_EQ(bundle.MapInfoGroup.m_wMapID, 1);
}

// A device clock set an hour ahead must not move a new player's dates: they come from
// the cheat-resistant clock, while the record's other date texts keep the device's time.
TEST_F(PlayerBundle, GenerateNewTakesItsDatesFromTheCheatResistantClock) {
  // The offset is in seconds and is taken off the device's time: 09:00 less 3600 seconds gives the
  // 08:00 expected below.
  UnbiasedTime::Instance().timeOffset = 3600;
  const PlayerBundleV1 bundle = PlayerBundleV1::GenerateNew(*table);
  // The instance is shared, so the offset is put back as soon as the record exists and before
  // anything is checked.
  UnbiasedTime::Instance().timeOffset = 0;
  const SaveDataGroupBundle& dates = bundle.SaveDataGroup;
  for (const std::string* text : {&dates.m_szNowDate, &dates.m_szSpecialBuffNowDate, &dates.m_szFreeCoinNowDate}) {
    EXPECT_EQ(*text, "12/31/2026 08:00:00");
  }
  EXPECT_EQ(dates.m_szAdCoinNowDate, "12/31/2026 09:00:00");
}

TEST_F(PlayerBundle, ArraysAndKeyListsFollowTheTables) {
  const PlayerBundleV1 bundle = PlayerBundleV1::GenerateNew(*table);
  // Three fish rows give three entries and two maps give two book rewards. The arrays are
  // optional, hence the arrow; a date not yet earned is an entry without a value.
  EXPECT_EQ(bundle.FishBookGroup.m_wFishCount->size(), 3u);
  EXPECT_EQ(bundle.FishBookGroup.m_szFishDate->size(), 3u);
  EXPECT_FALSE(bundle.FishBookGroup.m_szFishDate->front().has_value());
  EXPECT_EQ(bundle.FishBookGroup.m_flagBookReward->size(), 2u);
  // These two hold 13 entries although the fixture has two maps, so their length does not follow
  // the map table.
  EXPECT_EQ(bundle.MapInfoGroup.m_wRarityScore.size(), 13u);
  EXPECT_EQ(bundle.MapInfoGroup.m_wMapWorkmanship, std::vector<std::uint16_t>(13, 1));
  EXPECT_EQ(bundle.TreasureBookGroup.m_wTreasureCount->size(), 2u);

  const SaveDataGroupBundle& keys = bundle.SaveDataGroup;
  // Keys for fish, maps and treasures are numbered from 1, while the smelting and version keys
  // further down start at 0. The exact spelling is compared, because a key spelled differently is
  // a different key.
  EXPECT_EQ(keys.m_szSaveFishCount, (std::vector<std::string>{"FishCount1", "FishCount2", "FishCount3"}));
  EXPECT_EQ(keys.m_szSaveBookReward, (std::vector<std::string>{"MapReward1", "MapReward2"}));
  EXPECT_EQ(keys.m_szTreasureFirstGet, (std::vector<std::string>{"TreasureFitstGet1", "TreasureFitstGet2"}));
  EXPECT_EQ(keys.m_szRewardTreasureNum, (std::vector<std::string>{"RewardTreasrueNum1", "RewardTreasrueNum2"}));
  EXPECT_EQ(keys.m_szTreasureBuff.back(), "TreasureBuff4");
  EXPECT_EQ(bundle.SmeltingGroup.m_szRealAbilityValue,
            (std::vector<std::string>{"RealAbilityValue0", "RealAbilityValue1", "RealAbilityValue2"}));
  EXPECT_EQ(bundle.GameInfo.m_szCurrentVer, (std::vector<std::string>{"NowVer0", "NowVer1", "NowVer2"}));
}

// Separates what the constructor sets up from what GenerateNew adds. The optional arrays have no
// value here, which is not the same as an empty array, while the map success keys are already
// filled.
TEST_F(PlayerBundle, ConstructorAloneLeavesGeneratedPartsEmpty) {
  const PlayerBundleV1 bundle(*table);
  EXPECT_TRUE(bundle.SmeltingGroup.m_szRodLock.empty());
  EXPECT_TRUE(bundle.SaveDataGroup.m_szTreasureCount.empty());
  EXPECT_TRUE(bundle.GameInfo.m_szCurrentVer.empty());
  EXPECT_FALSE(bundle.FishBookGroup.m_wFishCount.has_value());
  EXPECT_FALSE(bundle.TreasureBookGroup.m_wTreasureFirstGet.has_value());
  EXPECT_EQ(bundle.SaveDataGroup.m_szSaveMapSuccessCount.size(), 2u);
  EXPECT_TRUE(bundle.PlayerGroup.m_isShowCapsuleItemXP);
}

// With only the reel row left, looking up rod 1000 finds nothing. The rod damage then has to be 0,
// and the reel speed must still come through.
TEST_F(PlayerBundle, MissingDefaultItemGivesZeroStat) {
  fixture.Set("tbl_item", ItemLine(2000, 2, "0\t12.5\t0\t0\t0"));
  Load();
  const PlayerBundleV1 bundle = PlayerBundleV1::GenerateNew(*table);
  EXPECT_EQ(bundle.PlayerGroup.m_rodDamage, 0.0f);
  EXPECT_FLOAT_EQ(bundle.PlayerGroup.m_rollingReelSpeed, 12.5f);
}

TEST_F(PlayerBundle, NoTreasureRowsGiveEmptyTreasureArrays) {
  fixture.Set("tbl_item", ItemLine(1000, 1, "12\t0\t0\t0\t0"));
  Load();
  // The amount is one less than the number of treasure rows, so no rows give -1. Used directly as
  // a length that would be invalid; the arrays must exist and be empty instead.
  ASSERT_EQ(table->m_treasureAmount, -1);
  const PlayerBundleV1 bundle = PlayerBundleV1::GenerateNew(*table);
  EXPECT_TRUE(bundle.TreasureBookGroup.m_wTreasureCount->empty());
  EXPECT_TRUE(bundle.TreasureBookGroup.m_wTreasureFirstGet->empty());
  EXPECT_TRUE(bundle.SaveDataGroup.m_szTreasureCount.empty());
}

TEST_F(PlayerBundle, MultiplayerMapIsDrawnFromOneToSix) {
  std::set<int> seen;
  // Fixed seeds make the outcome the same on each run. Comparing the whole set checks both ends at
  // once: a 0 or a 7 would fail just as a missing 6 would.
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    eng::Random::InitState(seed);
    seen.insert(PlayerBundleV1::GenerateNew(*table).MapInfoGroup.m_wMultiMapID);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(MultiGroup, TotalDamageSumsThePlayers) {
  MultiGroupBundle group;
  EXPECT_EQ(group.MultiAllPlayerTotalDamage(), 0);
  for (int damage : {10, 0, 25, 5}) {
    ZRMultiPlayerInfo player;
    player.Damage = damage;
    group.m_MultiPlayerInfoList.push_back(player);
  }
  EXPECT_EQ(group.MultiAllPlayerTotalDamage(), 40);
  // The total is a method and not a stored field, yet the JSON carries it under the method's name:
  // 10 + 0 + 25 + 5 = 40.
  EXPECT_EQ(PlayerBundleJson::GroupToJson(group)["MultiAllPlayerTotalDamage"], 40);
}

TEST_F(PlayerBundle, JsonHoldsTheVersionAndSeventeenGroupsInOrder) {
  // ordered_json keeps the order of insertion. The plain json type sorts its keys, which would put
  // "version" last and make this check meaningless.
  const nlohmann::ordered_json json = PlayerBundleJson::ToJson(PlayerBundleV1::GenerateNew(*table));
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"version", "PlayerGroup", "PlayerInfoGroup", "InventoryGroup",
                                             "FishBookGroup", "TreasureBookGroup", "QuestGroup", "MapInfoGroup",
                                             "GameSystemGroup", "MultiGroup", "AdGroup", "SaveDataGroup",
                                             "TimeCheatGroup", "AquaGroup", "SmeltingGroup", "GameInfo",
                                             "DeviceGroup", "InAppGroup"}));
  EXPECT_EQ(json["version"], 1);
  EXPECT_EQ(json["InventoryGroup"].dump(), "{}");
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with the version, without spaces.
  EXPECT_EQ(PlayerBundleJson::ToText(PlayerBundleV1::GenerateNew(*table)).rfind("{\"version\":1,", 0), 0u);
}

TEST(PlayerBundleJsonForm, GroupFieldsKeepDeclarationOrderAndForms) {
  test::Harness harness;
  PlayerInfoGroupBundle info;
  info.m_wNeedleTime = 420;
  const nlohmann::ordered_json infoJson = PlayerBundleJson::GroupToJson(info);
  std::vector<std::string> names;
  for (const auto& [name, value] : infoJson.items()) names.push_back(name);
  // The field table of the player-info group, in its order.
  const std::vector<std::string> expected = {
      "m_wNeedleTime", "m_wChallengeTime", "m_wChallengeCount", "m_flagChallenge", "m_flagRetry", "m_wRetryFishID",
      "m_wFishTestID", "m_wFishID", "m_isSpecialFish", "m_wRewardFishCount", "m_wPackagePopupCount",
      "m_dwRankingPoint", "m_dwMultiRankingPoint", "m_szflagShopRedBean", "m_szflagRodRedBean", "m_flagShopRedBean",
      "m_flagRodRedBean", "m_flagLevelUpPack01_01", "m_flagLevelUpPack01_02", "m_flagLevelUpPack01_03",
      "m_flagLevelUpPack01_04", "m_flagLevelUpPack01_05", "m_flagLevelUpPack01_06", "m_szflagLevelUpPack01_01",
      "m_szflagLevelUpPack01_02", "m_szflagLevelUpPack01_03", "m_szflagLevelUpPack01_04", "m_szflagLevelUpPack01_05",
      "m_szflagLevelUpPack01_06", "m_flagLevelUpPack02_01", "m_flagLevelUpPack02_02", "m_szflagLevelUpPack02_01",
      "m_szflagLevelUpPack02_02", "m_flagLevelUpPack03_01", "m_flagLevelUpPack03_02", "m_szflagLevelUpPack03_01",
      "m_szflagLevelUpPack03_02"};
  EXPECT_EQ(names, expected);
  // The first 64 characters cover exactly three fields, and show that the challenge count starts
  // at 1 and not 0.
  EXPECT_EQ(infoJson.dump().substr(0, 64), "{\"m_wNeedleTime\":420,\"m_wChallengeTime\":0,\"m_wChallengeCount\":1,");
  // The default text differs from the field's own name, so it cannot be derived from the name.
  EXPECT_EQ(infoJson["m_szflagLevelUpPack03_02"], "m_flagLevelPack03_02");

  PlayerGroupBundle player;
  // 0.1f widened to double would print as 0.10000000149011612; the writer has to give the short
  // form of the float.
  player.m_wXpBonus = 0.1f;
  const nlohmann::ordered_json json = PlayerBundleJson::GroupToJson(player);
  EXPECT_EQ(json["m_platformName"].dump(), "null");
  EXPECT_EQ(json["m_attackSpeed"].dump(), "0.0");
  EXPECT_EQ(json["m_wXpBonus"].dump(), "0.1");
  EXPECT_EQ(json["m_SpecialBuffType"].dump(), "4");
  EXPECT_EQ(json["m_SpecialBuffItem"].dump(), "[0,0,0,0]");

  TimeCheatGroupBundle times;
  // A quarter of a second shows that the fraction is kept without trailing zeros. A set time also
  // carries its offset, while the untouched one is written without any.
  times.m_wNeedleEndTimestamp = DateTime::Now().AddSeconds(0.25);
  const nlohmann::ordered_json timeJson = PlayerBundleJson::GroupToJson(times);
  EXPECT_EQ(timeJson["m_wSecretOpenEndTimestamp"], "0001-01-01T00:00:00");
  EXPECT_EQ(timeJson["m_wNeedleEndTimestamp"], "2026-12-31T09:00:00.25+09:00");
}

TEST_F(PlayerBundle, JsonReadsBackWhatItWrote) {
  PlayerBundleV1 written = PlayerBundleV1::GenerateNew(*table);
  written.PlayerGroup.m_coin = 1234;
  written.PlayerGroup.m_nickName = "Mina";
  // Only the second fish gets a date, so the array mixes text and null on its way through the
  // JSON.
  written.FishBookGroup.m_szFishDate->at(1) = "2027/01/01";
  written.TimeCheatGroup.m_wAdCoinEndTimestamp = DateTime::Now().AddSeconds(10);
  ZRMultiPlayerInfo player;
  player.SlotIndex = 2;
  player.Name = "Ari";
  player.Damage = 9;
  written.MultiGroup.m_MultiPlayerInfoList.push_back(player);
  const std::string text = PlayerBundleJson::ToText(written);

  // Reading starts from a constructor-only record, whose optional arrays have no value, so Read
  // must create them. Comparing the rewritten text then covers each field that is written.
  PlayerBundleV1 read(*table);
  PlayerBundleJson::Read(text, read);
  EXPECT_EQ(PlayerBundleJson::ToText(read), text);
  EXPECT_EQ(read.TimeCheatGroup.m_wAdCoinEndTimestamp, written.TimeCheatGroup.m_wAdCoinEndTimestamp);
  EXPECT_EQ(PlayerBundleJson::ReadHeader(text).version, 1);
}

TEST_F(PlayerBundle, JsonOfTheWrongShapeIsRefused) {
  PlayerBundleV1 bundle(*table);
  EXPECT_THROW(PlayerBundleJson::Read("{\"PlayerGroup\":{\"m_level\":\"high\"}}", bundle), std::runtime_error);
  // 70000 has the right type but is beyond 65535, the largest 16-bit value. Cut down to 16 bits it
  // would pass as quest 4464.
  EXPECT_THROW(PlayerBundleJson::Read("{\"QuestGroup\":{\"m_QuestID\":70000}}", bundle), std::runtime_error);
  // The library's own parse error does not derive from std::runtime_error, so Read has to turn it
  // into one.
  EXPECT_THROW(PlayerBundleJson::Read("{\"version\":1,", bundle), std::runtime_error);
  EXPECT_THROW(PlayerBundleJson::ReadHeader("[1]"), std::runtime_error);
  // A missing version reads as 0 and is no error, unlike a text whose top level is not an object.
  EXPECT_EQ(PlayerBundleJson::ReadHeader("{}").version, 0);
}

}  // namespace

namespace {

TEST(PlayerBundleJsonForm, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  PlayerGroupBundle player;
  // The byte 0xFF cannot occur in UTF-8, and the library's dump throws on it by default. The hex
  // escape ends before "na" because n is no hex digit. The expected bytes EF BF BD are U+FFFD.
  player.m_nickName = std::string("Mi\xffna");
  PlayerBundleV1 bundle(BF_Table([](const std::string&) { return std::optional<std::string>("a\nb\n"); }));
  bundle.PlayerGroup = player;
  std::string text;
  ASSERT_NO_THROW(text = PlayerBundleJson::ToText(bundle));
  EXPECT_NE(text.find("\"m_nickName\":\"Mi\xEF\xBF\xBDna\""), std::string::npos);
}

}  // namespace

namespace {

TEST(DeviceViewModel, WritesTheBundlesDeviceGroupAndSwitchesVibration) {
  test::Harness harness;
  auto vibrator = std::make_shared<eng::FakeVibrator>();
  // The fake has to be in place before the first switch, or its call count would miss that call.
  eng::Device::SetVibrator(vibrator);
  auto bundle = std::make_shared<PlayerBundleV1>(BF_Table([](const std::string&) { return std::nullopt; }));
  // The view model and the test share one record, so each setter's effect can be read straight
  // from the bundle.
  DeviceViewModel device(bundle);
  device.IsEnableVibrator(false);
  EXPECT_FALSE(bundle->DeviceGroup.isVibrator);
  EXPECT_FALSE(BaseFrame::Vibrator::IsActive());
  device.IsEnableVibrator(true);
  EXPECT_TRUE(device.IsEnableVibrator());
  EXPECT_TRUE(BaseFrame::Vibrator::IsActive());
  EXPECT_EQ(vibrator->calls.size(), 2u);  // off cancels, on gives one sample
  device.LengthUnit(LengthUnit::yd);
  EXPECT_EQ(bundle->DeviceGroup.lengthUnit, LengthUnit::yd);
  // Device holds its vibrator statically, so the fake would otherwise stay in place for later
  // tests.
  eng::Device::Reset();
}

}  // namespace
