/*
 * Keeps the in-memory side of the popup and reward counters next to the calls that store them.
 * Get, Set, Add and Sub work on fields of the Info and System groups and store nothing; a Save
 * call has to follow for the change to be written. The class has no data of its own: its state
 * sits in the model reached through PlayerModelPart. Protected inheritance keeps the raw Save,
 * Read and group accessors away from callers, who get the named methods instead.
 */
#pragma once
#include <cstdint>
#include <string>

#include "model/PlayerModelPart.h"

// Popup and offer counters, push marks and the flags of one-time store purchases.
class PlayerCounters : protected PlayerModelPart {
 public:
  // The core goes straight to the base class. With explicit, a PlayerModelCore can't turn into a
  // PlayerCounters by implicit conversion.
  explicit PlayerCounters(PlayerModelCore& core) : PlayerModelPart(core) {}

  void SaveNoticePopupCount();
  int LoadNoticePopupCount() const;
  void SaveBannerNoticePopupCount();
  int LoadBannerNoticePopupCount() const;

  // The per-catch package-popup counter lives in memory only.
  int GetPackagePopupCount() const { return Info().m_wPackagePopupCount; }
  // The cast keeps the low 16 bits: 65536 is held as 0 and -1 as 65535. The caller has to keep the
  // count within 0 to 65535.
  void SetPackagePopupCount(int _count) { Info().m_wPackagePopupCount = static_cast<std::uint16_t>(_count); }
  // Adds in int and narrows in the setter, so 65535 plus 1 ends as 0.
  void AddPackagePopupCount(int add) { SetPackagePopupCount(Info().m_wPackagePopupCount + add); }
  // A loss larger than the count wraps: 3 minus 5 is -2 in int, which the setter holds as 65534.
  // Compare with the count before subtracting.
  void SubPackagePopupCount(int sub) { SetPackagePopupCount(Info().m_wPackagePopupCount - sub); }
  void SavePackagePopupCount();
  std::uint16_t LoadPackagePopupCount() const;
  // This class offers no setter for the date, so the model's date has to be filled by other means
  // before this call.
  void SavePackagePopupDate();
  std::string LoadPackagePopupDate() const;

  int GetRewardClickNum() const { return System().m_rewardClickNum; }
  void SetRewardClickNum(int value) { System().m_rewardClickNum = value; }
  // No 16-bit cast here, unlike the fish count, whose setter narrows. The new number stays in
  // memory until SaveRewardClickNum.
  void AddRewardClickNum(int gain) { System().m_rewardClickNum += gain; }
  void SubRewardClickNum(int loss) { System().m_rewardClickNum -= loss; }
  void SaveRewardClickNum();
  int LoadRewardClickNum() const;
  // For this number the class offers the stored side alone, with no Get, Set or Add beside it.
  void SaveRewardGetNum();
  int LoadRewardGetNum() const;

  int GetRewardFishCount() const { return Info().m_wRewardFishCount; }
  // AddRewardFishCount and SubRewardFishCount both end in this setter, so its cast covers them
  // too: 65537 is held as 1.
  void SetRewardFishCount(int _count) { Info().m_wRewardFishCount = static_cast<std::uint16_t>(_count); }
  void AddRewardFishCount(int add) { SetRewardFishCount(Info().m_wRewardFishCount + add); }
  // With 4 held, a loss of 4 gives 0 and a loss of 5 gives 65535.
  void SubRewardFishCount(int sub) { SetRewardFishCount(Info().m_wRewardFishCount - sub); }
  void SaveRewardFishCount();
  std::uint16_t LoadRewardFishCount() const;

  void SaveOneChanceOpenCount();
  std::uint16_t LoadOneChanceOpenCount() const;
  void SaveOneChanceOpenLevel();
  std::uint16_t LoadOneChanceOpenLevel() const;
  // Read back as int, while the open count, open level and InAppBuy around it are 16 bits wide; a
  // variable taking this result needs the full width.
  void SaveHotItemAmount();
  int LoadHotItemAmount() const;
  void SaveInAppBuy();
  std::uint16_t LoadInAppBuy() const;

  void SaveNewPushCheck();
  std::uint16_t LoadNewPushCheck() const;
  void SaveNewPushSecretCheck();
  std::uint16_t LoadNewPushSecretCheck() const;
  void SaveNewPushBigSaleCheck();
  std::uint16_t LoadNewPushBigSaleCheck() const;
  void SaveNeedleCountSend();
  std::uint16_t LoadNeedleCountSend() const;
  void SaveBigSaleChance();
  std::uint16_t LoadBigSaleChance() const;
  void SaveSecretEvent();
  std::uint16_t LoadSecretEvent() const;
  void SaveBonusXpObtention();
  std::uint16_t LoadBonusXpObtention() const;

  // The method takes no argument, so calling it does not itself set the flag: set it in the model
  // first, then save. Each flag has its own entry and its own call.
  void SaveInAppEventCoin1() { Save(ePlayerEntry::InAppEventCoin1); }
  void SaveInAppEventCoin2() { Save(ePlayerEntry::InAppEventCoin2); }
  void SaveInAppEventCoin3() { Save(ePlayerEntry::InAppEventCoin3); }
  void SaveInAppEventCoin4() { Save(ePlayerEntry::InAppEventCoin4); }
  void SaveInAppEventCoin5() { Save(ePlayerEntry::InAppEventCoin5); }
  void SaveInAppEventCoin6() { Save(ePlayerEntry::InAppEventCoin6); }
  void SaveInAppEventShopPackage() { Save(ePlayerEntry::InAppEventShopPackage); }
  void SaveInAppEventPackage1() { Save(ePlayerEntry::InAppEventPackage1); }
  void SaveInAppEventPackage2() { Save(ePlayerEntry::InAppEventPackage2); }
  void SaveInAppEventPackage3() { Save(ePlayerEntry::InAppEventPackage3); }
  void SaveInAppEventFeed1() { Save(ePlayerEntry::InAppEventFeed1); }
  void SaveInAppEventFeed2() { Save(ePlayerEntry::InAppEventFeed2); }
  // These pack flags are separate entries from the numbered Buy flags further down; saving one
  // kind does not stand in for the other.
  void SaveInAppLevelUpPack1() { Save(ePlayerEntry::InAppLevelUpPack1); }
  void SaveInAppLevelUpPack2() { Save(ePlayerEntry::InAppLevelUpPack2); }
  void SaveInAppLevelUpPack3() { Save(ePlayerEntry::InAppLevelUpPack3); }
  void SaveInAppStartPack() { Save(ePlayerEntry::InAppStartPack); }
  // Returns the stored flag without assigning it to the model; the caller does that if memory has
  // to match.
  bool LoadInAppEventCoin1() const { return Read<bool>(ePlayerEntry::InAppEventCoin1); }
  bool LoadInAppEventCoin2() const { return Read<bool>(ePlayerEntry::InAppEventCoin2); }
  bool LoadInAppEventCoin3() const { return Read<bool>(ePlayerEntry::InAppEventCoin3); }
  bool LoadInAppEventCoin4() const { return Read<bool>(ePlayerEntry::InAppEventCoin4); }
  bool LoadInAppEventCoin5() const { return Read<bool>(ePlayerEntry::InAppEventCoin5); }
  bool LoadInAppEventCoin6() const { return Read<bool>(ePlayerEntry::InAppEventCoin6); }
  bool LoadInAppEventShopPackage() const { return Read<bool>(ePlayerEntry::InAppEventShopPackage); }
  bool LoadInAppEventPackage1() const { return Read<bool>(ePlayerEntry::InAppEventPackage1); }
  bool LoadInAppEventPackage2() const { return Read<bool>(ePlayerEntry::InAppEventPackage2); }
  bool LoadInAppEventPackage3() const { return Read<bool>(ePlayerEntry::InAppEventPackage3); }
  bool LoadInAppEventFeed1() const { return Read<bool>(ePlayerEntry::InAppEventFeed1); }
  bool LoadInAppEventFeed2() const { return Read<bool>(ePlayerEntry::InAppEventFeed2); }
  bool LoadInAppLevelUpPack1() const { return Read<bool>(ePlayerEntry::InAppLevelUpPack1); }
  bool LoadInAppLevelUpPack2() const { return Read<bool>(ePlayerEntry::InAppLevelUpPack2); }
  bool LoadInAppLevelUpPack3() const { return Read<bool>(ePlayerEntry::InAppLevelUpPack3); }
  bool LoadInAppStartPack() const { return Read<bool>(ePlayerEntry::InAppStartPack); }

  // The second number has uneven ranges: 01 has six entries, 02 and 03 have two each. Code that
  // walks them needs a bound per group, as there is no 02_03.
  void SaveInAppLevelUpPackBuy01_01() { Save(ePlayerEntry::InAppLevelUpPackBuy01_01); }
  void SaveInAppLevelUpPackBuy01_02() { Save(ePlayerEntry::InAppLevelUpPackBuy01_02); }
  void SaveInAppLevelUpPackBuy01_03() { Save(ePlayerEntry::InAppLevelUpPackBuy01_03); }
  void SaveInAppLevelUpPackBuy01_04() { Save(ePlayerEntry::InAppLevelUpPackBuy01_04); }
  void SaveInAppLevelUpPackBuy01_05() { Save(ePlayerEntry::InAppLevelUpPackBuy01_05); }
  void SaveInAppLevelUpPackBuy01_06() { Save(ePlayerEntry::InAppLevelUpPackBuy01_06); }
  void SaveInAppLevelUpPackBuy02_01() { Save(ePlayerEntry::InAppLevelUpPackBuy02_01); }
  void SaveInAppLevelUpPackBuy02_02() { Save(ePlayerEntry::InAppLevelUpPackBuy02_02); }
  void SaveInAppLevelUpPackBuy03_01() { Save(ePlayerEntry::InAppLevelUpPackBuy03_01); }
  void SaveInAppLevelUpPackBuy03_02() { Save(ePlayerEntry::InAppLevelUpPackBuy03_02); }
  // Must read the same key as the Save method with the same two numbers; a mix-up between
  // neighbours still compiles, since they are all bool.
  bool LoadInAppLevelUpPackBuy01_01() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy01_01); }
  bool LoadInAppLevelUpPackBuy01_02() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy01_02); }
  bool LoadInAppLevelUpPackBuy01_03() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy01_03); }
  bool LoadInAppLevelUpPackBuy01_04() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy01_04); }
  bool LoadInAppLevelUpPackBuy01_05() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy01_05); }
  bool LoadInAppLevelUpPackBuy01_06() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy01_06); }
  bool LoadInAppLevelUpPackBuy02_01() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy02_01); }
  bool LoadInAppLevelUpPackBuy02_02() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy02_02); }
  bool LoadInAppLevelUpPackBuy03_01() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy03_01); }
  bool LoadInAppLevelUpPackBuy03_02() const { return Read<bool>(ePlayerEntry::InAppLevelUpPackBuy03_02); }
};
