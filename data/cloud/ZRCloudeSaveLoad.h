#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bundle/DateTime.h"
#include "data/cloud/TimeSpan.h"
#include "data/persist/ePlayerEntry.h"

class PlayerViewModel;

// The one record of the player's progress that travels to and from the games service's saved
// game: built from the live secure store, written as one indented JSON object, read back and
// merged into the live store. A text that is refused at any point changes nothing.
class ZRCloudeSaveLoad {
 public:
  static constexpr const char* kVersion = "GPv3";
  static constexpr const char* kVersionFamily = "GPv";
  // Bounds of what an incoming text may hold, far above any real record.
  static constexpr std::size_t kMaximumTextBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kMaximumArrayLength = 4096;

  ZRCloudeSaveLoad();

  // A record filled from the live store (through the app container's player model).
  static std::shared_ptr<ZRCloudeSaveLoad> LoadFromDisk();
  static ZRCloudeSaveLoad& LoadFromDisk(ZRCloudeSaveLoad& gp);
  // Writes the model's values to the store, refills the record from it and clears the dirty mark.
  void SaveToDisk();

  std::string ToString();
  std::string ToBytes() { return ToString(); }
  // Nothing, with a log line, for a text that is not a record this game can take whole.
  static std::optional<ZRCloudeSaveLoad> FromString(std::string_view serialized);
  static std::optional<ZRCloudeSaveLoad> FromBytes(std::string_view bytes) { return FromString(bytes); }

  // Takes every value of `other` into this record, the live model and the store, all in one
  // transaction with the aquarium: false, with model, aquarium and store as they were, when any
  // of it fails. Arrays are taken as far as both the record and the local tables reach.
  bool MergeWith(const ZRCloudeSaveLoad& other);

  TimeSpan GetTotalPlayingTime() const;
  bool Dirty() const { return mDirty; }
  void Dirty(bool value) { mDirty = value; }

  std::string m_Version;
  std::uint16_t m_wLevel = 0;
  std::int64_t m_biCurrentExp = 0;
  std::int32_t m_dwMoney = 0;
  std::int32_t m_dwMultiMoney = 0;
  std::uint16_t m_wNeedle = 0;
  std::uint32_t m_dwRankingPoint = 0;
  std::uint32_t m_dwMultiRankingPoint = 0;
  bool m_flagTutorial = false;
  std::uint16_t m_wRewardFishCount = 0;
  std::uint16_t m_wRod = 0;
  std::uint16_t m_wReel = 0;
  std::uint16_t m_wLure = 0;
  std::uint16_t m_wLine = 0;
  std::uint16_t m_wBoat = 5000;
  bool m_flagBookNew = false;
  std::vector<bool> m_flagBookReward;
  std::vector<std::uint16_t> m_wFishBookCount;
  std::vector<std::uint16_t> m_wFishCount;
  std::vector<float> m_fFishBestLength;
  std::vector<std::uint16_t> m_wFishRankingPoint;
  std::vector<std::string> m_szFishDate;
  std::uint16_t m_wMapID = 0;
  bool m_flagMapNew = false;
  std::vector<std::uint16_t> m_wRarityScore = std::vector<std::uint16_t>(12, 0);
  std::vector<std::uint16_t> m_wSuccessCount = std::vector<std::uint16_t>(12, 0);
  std::vector<std::uint16_t> m_wMapWorkmanship = std::vector<std::uint16_t>(12, 0);
  std::uint32_t CapsuleItemSTime = 0;
  std::uint32_t CapsuleItemXP = 0;
  std::uint32_t CapsuleItemCoin = 0;
  std::int32_t m_dwHotItemPurchaseAmount = 0;
  std::vector<std::int32_t> m_NowVersion = std::vector<std::int32_t>(3, 0);
  std::uint16_t m_dwQuestID = 1;
  std::uint16_t m_dwQuestCount = 0;
  bool m_dwFinishQuest = false;
  std::uint32_t m_dwPowerUpCounter = 0;
  std::uint32_t m_dwReelSpeedUpCounter = 0;
  std::uint32_t m_dwSDamageUpCounter = 0;
  std::uint32_t m_dwLineUpCounter = 0;
  std::int32_t m_dwRewardClickNum = 0;
  std::vector<std::uint16_t> m_dwTreasureCount = std::vector<std::uint16_t>(48, 0);
  std::vector<bool> m_dwTreasureFirstGet = std::vector<bool>(48, false);
  std::vector<std::uint16_t> m_dwTreasureBuff = std::vector<std::uint16_t>(4, 0);
  bool m_dwTreasureNew = false;
  std::uint16_t FirstInAppBuy = 0;
  std::string m_AquaSaveData;
  std::uint16_t m_OneChanceOpenCount = 0;
  std::uint16_t m_OneChanceOpenLevel = 0;
  std::uint16_t m_PackagePopupCount = 0;
  std::string m_PackagePopupDate;
  std::uint16_t m_SecretOpenCount = 0;
  std::vector<bool> m_RodLock = std::vector<bool>(3, false);
  std::vector<bool> m_RealLock = std::vector<bool>(3, false);
  std::vector<bool> m_LureLock = std::vector<bool>(3, false);
  std::vector<bool> m_LineLock = std::vector<bool>(3, false);
  std::vector<std::int32_t> m_RodAbility = std::vector<std::int32_t>(3, 0);
  std::vector<float> m_RodAbilityValue = std::vector<float>(3, 0);
  std::vector<std::int32_t> m_RealAbility = std::vector<std::int32_t>(3, 0);
  std::vector<float> m_RealAbilityValue = std::vector<float>(3, 0);
  std::vector<std::int32_t> m_LureAbility = std::vector<std::int32_t>(3, 0);
  std::vector<float> m_LureAbilityValue = std::vector<float>(3, 0);
  std::vector<std::int32_t> m_LineAbility = std::vector<std::int32_t>(3, 0);
  std::vector<float> m_LineAbilityValue = std::vector<float>(3, 0);
  std::int32_t m_SmeltingTutorial = 0;
  bool InAppEventCoin1 = false;
  bool InAppEventCoin2 = false;
  bool InAppEventCoin3 = false;
  bool InAppEventCoin4 = false;
  bool InAppEventCoin5 = false;
  bool InAppEventCoin6 = false;
  bool InAppEventShopPackage = false;
  bool InAppEventPackage1 = false;
  bool InAppEventPackage2 = false;
  bool InAppEventPackage3 = false;
  bool InAppEventFeed1 = false;
  bool InAppEventFeed2 = false;
  bool InAppLevelUpPack1 = false;
  bool InAppLevelUpPack2 = false;
  bool InAppLevelUpPack3 = false;
  bool InAppStartPack = false;
  bool InAppLevelUpPackBuy01_01 = false;
  bool InAppLevelUpPackBuy01_02 = false;
  bool InAppLevelUpPackBuy01_03 = false;
  bool InAppLevelUpPackBuy01_04 = false;
  bool InAppLevelUpPackBuy01_05 = false;
  bool InAppLevelUpPackBuy01_06 = false;
  bool InAppLevelUpPackBuy02_01 = false;
  bool InAppLevelUpPackBuy02_02 = false;
  bool InAppLevelUpPackBuy03_01 = false;
  bool InAppLevelUpPackBuy03_02 = false;
  TimeSpan m_totalPlayTime;

 private:
  TimeSpan mPlayingTime;   // played before mLoadedTime
  DateTime mLoadedTime;    // when the record was built or parsed, on the cheat-resistant clock
  bool mDirty = false;

  // Every member of the text form but the play time, by name in declaration order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit);
  // The members that mirror one persisted entry each (arrays: one element per item), and
  // whether SaveToDisk writes that entry.
  template <class Self, class Visit>
  static void Bindings(Self& self, Visit&& visit);

  static PlayerViewModel& Player();
  void TakeStoredValues(PlayerViewModel& player);
  void MergeInto(PlayerViewModel& player, const ZRCloudeSaveLoad& other);
};
