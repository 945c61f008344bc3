#include "data/bundle/PlayerBundleV1.h"

#include <algorithm>
#include <string>

#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace {

constexpr int kTreasureBuffCount = 4;
constexpr int kRewardTreasureNumCount = 2;
constexpr int kSmeltingSlots = 3;
constexpr int kVersionParts = 3;
constexpr int kFirstMultiMap = 1;
constexpr int kMultiMapEnd = 7;  // the draw leaves out its upper end

void AddNumbered(std::vector<std::string>& list, const char* word, int number) {
  list.push_back(word + std::to_string(number));
}

}  // namespace

PlayerBundleV1::PlayerBundleV1() : PlayerBundleV1(BF_Table::Instance()) {}

PlayerBundleV1::PlayerBundleV1(const BF_Table& tables) {
  std::fill(MapInfoGroup.m_wMapWorkmanship.begin(), MapInfoGroup.m_wMapWorkmanship.end(), 1);
  SaveDataGroupBundle& keys = SaveDataGroup;
  const int fishCount = static_cast<int>(tables.GetTblFishInfo().size());
  for (int i = 1; i <= fishCount; ++i) {
    AddNumbered(keys.m_szSaveFishCount, "FishCount", i);
    AddNumbered(keys.m_szSaveFishBestLength, "FishBestLength", i);
    AddNumbered(keys.m_szSaveFishRankingPoint, "FishRankingPoint", i);
    AddNumbered(keys.m_szSaveFishDate, "FishDate", i);
    AddNumbered(keys.m_szSaveFishMoney, "FishMoney", i);
    AddNumbered(keys.m_szSaveFishBookCount, "FishBookCount", i);
  }
  const int mapCount = static_cast<int>(tables.GetTblMap().size());
  for (int j = 1; j <= mapCount; ++j) {
    AddNumbered(keys.m_szSaveMapWorkmanship, "MapWorkmanship", j);
    AddNumbered(keys.m_szSaveMapRarityScore, "MapRarityScore", j);
    AddNumbered(keys.m_szSaveMapSuccessCount, "MapSuccessCount", j);
    AddNumbered(keys.m_szSaveBookReward, "MapReward", j);
  }
}

PlayerBundleV1 PlayerBundleV1::GenerateNew() { return GenerateNew(BF_Table::Instance()); }

PlayerBundleV1 PlayerBundleV1::GenerateNew(const BF_Table& tables) {
  eng::Log::Info(eng::LogCategory::System, "새로운 PlayerBundleV1 생성");
  PlayerBundleV1 bundle = Shape(tables);
  bundle.GiveNewPlayerDefaults(tables);
  return bundle;
}

PlayerBundleV1 PlayerBundleV1::Shape(const BF_Table& tables) {
  PlayerBundleV1 bundle(tables);
  bundle.SizeBookArrays(tables);
  bundle.FillGeneratedKeyLists();
  return bundle;
}

void PlayerBundleV1::GiveNewPlayerDefaults(const BF_Table& tables) {
  PlayerGroupBundle& player = PlayerGroup;
  player.m_level = 1;
  player.m_niddle = tables.GetTblUser(1).nMax_Niddle_Amount;
  player.m_wRod = 1000;
  player.m_wReel = 2000;
  player.m_wLure = 3000;
  player.m_wLine = 4000;
  player.m_wBoat = 5000;
  player.m_isShowCapsuleItemSTime = false;
  player.m_isShowCapsuleItemXP = false;
  player.m_isShowCapsuleItemCoin = false;
  player.m_attack = 1;
  player.m_str = 10;
  player.m_rodDamage = static_cast<float>(tables.GetTblItem(1000).wData1);
  player.m_rollingReelSpeed = tables.GetTblItem(2000).wData2;
  player.m_strikingDamage = tables.GetTblItem(3000).wData3;
  player.m_lineLength = static_cast<float>(tables.GetTblItem(4000).wData4);
  player.m_fishBlock = static_cast<float>(tables.GetTblItem(5000).wData5);

  GameSystemGroup.m_wLureEffectTime = 1800;
  GameSystemGroup.m_wTurtleEffectTime = 300;

  const std::string now = DateTime::UnbiasedNow().ToText();
  SaveDataGroup.m_szNowDate = now;
  SaveDataGroup.m_szSpecialBuffNowDate = now;
  SaveDataGroup.m_szFreeCoinNowDate = now;

  MapInfoGroup.m_wMultiMapID = static_cast<std::uint16_t>(eng::Random::Range(kFirstMultiMap, kMultiMapEnd));
  MultiGroup.m_MultiMyParticipantId = std::string();
}

void PlayerBundleV1::SizeBookArrays(const BF_Table& tables) {
  const std::size_t fishCount = tables.GetTblFishInfo().size();
  FishBookGroup.m_wFishCount.emplace(fishCount, 0);
  FishBookGroup.m_fFishBestLength.emplace(fishCount, 0.0f);
  FishBookGroup.m_wFishRankingPoint.emplace(fishCount, 0);
  FishBookGroup.m_szFishDate.emplace(fishCount);
  FishBookGroup.m_wFishMoney.emplace(fishCount, 0);
  FishBookGroup.m_wFishBookCount.emplace(fishCount, 0);
  FishBookGroup.m_flagBookReward.emplace(tables.GetTblMap().size(), false);

  // With no treasure rows the amount is -1; the arrays are then empty, not broken.
  const auto treasureCount = static_cast<std::size_t>(std::max(tables.m_treasureAmount, 0));
  TreasureBookGroup.m_wTreasureCount.emplace(treasureCount, 0);
  TreasureBookGroup.m_wTreasureFirstGet.emplace(treasureCount, false);
}

void PlayerBundleV1::FillGeneratedKeyLists() {
  SmeltingGroupBundle& smelting = SmeltingGroup;
  for (int slot = 0; slot < kSmeltingSlots; ++slot) {
    AddNumbered(smelting.m_szRodLock, "RodLock", slot);
    AddNumbered(smelting.m_szRealLock, "RealLock", slot);
    AddNumbered(smelting.m_szLureLock, "LureLock", slot);
    AddNumbered(smelting.m_szLineLock, "LineLock", slot);
    AddNumbered(smelting.m_szRodAbility, "RodAbility", slot);
    AddNumbered(smelting.m_szRodAbilityValue, "RodAbilityValue", slot);
    AddNumbered(smelting.m_szRealAbility, "RealAbility", slot);
    AddNumbered(smelting.m_szRealAbilityValue, "RealAbilityValue", slot);
    AddNumbered(smelting.m_szLureAbility, "LureAbility", slot);
    AddNumbered(smelting.m_szLureAbilityValue, "LureAbilityValue", slot);
    AddNumbered(smelting.m_szLineAbility, "LineAbility", slot);
    AddNumbered(smelting.m_szLineAbilityValue, "LineAbilityValue", slot);
  }
  const int treasureCount = static_cast<int>(TreasureBookGroup.m_wTreasureCount->size());
  for (int i = 1; i <= treasureCount; ++i) {
    AddNumbered(SaveDataGroup.m_szTreasureCount, "TreasureCount", i);
    AddNumbered(SaveDataGroup.m_szTreasureFirstGet, "TreasureFitstGet", i);
  }
  for (int i = 1; i <= kTreasureBuffCount; ++i) AddNumbered(SaveDataGroup.m_szTreasureBuff, "TreasureBuff", i);
  for (int i = 1; i <= kRewardTreasureNumCount; ++i) {
    AddNumbered(SaveDataGroup.m_szRewardTreasureNum, "RewardTreasrueNum", i);
  }
  for (int part = 0; part < kVersionParts; ++part) AddNumbered(GameInfo.m_szCurrentVer, "NowVer", part);
}
