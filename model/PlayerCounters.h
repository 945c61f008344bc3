#pragma once
#include <cstdint>
#include <string>

#include "model/PlayerModelPart.h"

// Popup and offer counters, push marks and the flags of one-time store purchases.
class PlayerCounters : protected PlayerModelPart {
 public:
  explicit PlayerCounters(PlayerModelCore& core) : PlayerModelPart(core) {}

  void SaveNoticePopupCount();
  int LoadNoticePopupCount() const;
  void SaveBannerNoticePopupCount();
  int LoadBannerNoticePopupCount() const;

  // The per-catch package-popup counter lives in memory only.
  int GetPackagePopupCount() const { return Info().m_wPackagePopupCount; }
  void SetPackagePopupCount(int _count) { Info().m_wPackagePopupCount = static_cast<std::uint16_t>(_count); }
  void AddPackagePopupCount(int add) { SetPackagePopupCount(Info().m_wPackagePopupCount + add); }
  void SubPackagePopupCount(int sub) { SetPackagePopupCount(Info().m_wPackagePopupCount - sub); }
  void SavePackagePopupCount();
  std::uint16_t LoadPackagePopupCount() const;
  void SavePackagePopupDate();
  std::string LoadPackagePopupDate() const;

  int GetRewardClickNum() const { return System().m_rewardClickNum; }
  void SetRewardClickNum(int value) { System().m_rewardClickNum = value; }
  void AddRewardClickNum(int gain) { System().m_rewardClickNum += gain; }
  void SubRewardClickNum(int loss) { System().m_rewardClickNum -= loss; }
  void SaveRewardClickNum();
  int LoadRewardClickNum() const;
  void SaveRewardGetNum();
  int LoadRewardGetNum() const;

  int GetRewardFishCount() const { return Info().m_wRewardFishCount; }
  void SetRewardFishCount(int _count) { Info().m_wRewardFishCount = static_cast<std::uint16_t>(_count); }
  void AddRewardFishCount(int add) { SetRewardFishCount(Info().m_wRewardFishCount + add); }
  void SubRewardFishCount(int sub) { SetRewardFishCount(Info().m_wRewardFishCount - sub); }
  void SaveRewardFishCount();
  std::uint16_t LoadRewardFishCount() const;

  void SaveOneChanceOpenCount();
  std::uint16_t LoadOneChanceOpenCount() const;
  void SaveOneChanceOpenLevel();
  std::uint16_t LoadOneChanceOpenLevel() const;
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

  void SaveInAppEventCoin1() { SaveFlag(Keys().m_szSaveInAppEventCoin1, InApp().InAppEventCoin1); }
  void SaveInAppEventCoin2() { SaveFlag(Keys().m_szSaveInAppEventCoin2, InApp().InAppEventCoin2); }
  void SaveInAppEventCoin3() { SaveFlag(Keys().m_szSaveInAppEventCoin3, InApp().InAppEventCoin3); }
  void SaveInAppEventCoin4() { SaveFlag(Keys().m_szSaveInAppEventCoin4, InApp().InAppEventCoin4); }
  void SaveInAppEventCoin5() { SaveFlag(Keys().m_szSaveInAppEventCoin5, InApp().InAppEventCoin5); }
  void SaveInAppEventCoin6() { SaveFlag(Keys().m_szSaveInAppEventCoin6, InApp().InAppEventCoin6); }
  void SaveInAppEventShopPackage() { SaveFlag(Keys().m_szSaveInAppEventShopPackage, InApp().InAppEventShopPackage); }
  void SaveInAppEventPackage1() { SaveFlag(Keys().m_szSaveInAppEventPackage1, InApp().InAppEventPackage1); }
  void SaveInAppEventPackage2() { SaveFlag(Keys().m_szSaveInAppEventPackage2, InApp().InAppEventPackage2); }
  void SaveInAppEventPackage3() { SaveFlag(Keys().m_szSaveInAppEventPackage3, InApp().InAppEventPackage3); }
  void SaveInAppEventFeed1() { SaveFlag(Keys().m_szSaveInAppEventFeed1, InApp().InAppEventFeed1); }
  void SaveInAppEventFeed2() { SaveFlag(Keys().m_szSaveInAppEventFeed2, InApp().InAppEventFeed2); }
  void SaveInAppLevelUpPack1() { SaveFlag(Keys().m_szSaveInAppLevelUpPack1, InApp().InAppLevelUpPack1); }
  void SaveInAppLevelUpPack2() { SaveFlag(Keys().m_szSaveInAppLevelUpPack2, InApp().InAppLevelUpPack2); }
  void SaveInAppLevelUpPack3() { SaveFlag(Keys().m_szSaveInAppLevelUpPack3, InApp().InAppLevelUpPack3); }
  void SaveInAppStartPack() { SaveFlag(Keys().m_szSaveInAppStartPack, InApp().InAppStartPack); }
  bool LoadInAppEventCoin1() const { return LoadFlag(Keys().m_szSaveInAppEventCoin1, InApp().InAppEventCoin1); }
  bool LoadInAppEventCoin2() const { return LoadFlag(Keys().m_szSaveInAppEventCoin2, InApp().InAppEventCoin2); }
  bool LoadInAppEventCoin3() const { return LoadFlag(Keys().m_szSaveInAppEventCoin3, InApp().InAppEventCoin3); }
  bool LoadInAppEventCoin4() const { return LoadFlag(Keys().m_szSaveInAppEventCoin4, InApp().InAppEventCoin4); }
  bool LoadInAppEventCoin5() const { return LoadFlag(Keys().m_szSaveInAppEventCoin5, InApp().InAppEventCoin5); }
  bool LoadInAppEventCoin6() const { return LoadFlag(Keys().m_szSaveInAppEventCoin6, InApp().InAppEventCoin6); }
  bool LoadInAppEventShopPackage() const {
    return LoadFlag(Keys().m_szSaveInAppEventShopPackage, InApp().InAppEventShopPackage);
  }
  bool LoadInAppEventPackage1() const { return LoadFlag(Keys().m_szSaveInAppEventPackage1, InApp().InAppEventPackage1); }
  bool LoadInAppEventPackage2() const { return LoadFlag(Keys().m_szSaveInAppEventPackage2, InApp().InAppEventPackage2); }
  bool LoadInAppEventPackage3() const { return LoadFlag(Keys().m_szSaveInAppEventPackage3, InApp().InAppEventPackage3); }
  bool LoadInAppEventFeed1() const { return LoadFlag(Keys().m_szSaveInAppEventFeed1, InApp().InAppEventFeed1); }
  bool LoadInAppEventFeed2() const { return LoadFlag(Keys().m_szSaveInAppEventFeed2, InApp().InAppEventFeed2); }
  bool LoadInAppLevelUpPack1() const { return LoadFlag(Keys().m_szSaveInAppLevelUpPack1, InApp().InAppLevelUpPack1); }
  bool LoadInAppLevelUpPack2() const { return LoadFlag(Keys().m_szSaveInAppLevelUpPack2, InApp().InAppLevelUpPack2); }
  bool LoadInAppLevelUpPack3() const { return LoadFlag(Keys().m_szSaveInAppLevelUpPack3, InApp().InAppLevelUpPack3); }
  bool LoadInAppStartPack() const { return LoadFlag(Keys().m_szSaveInAppStartPack, InApp().InAppStartPack); }

  void SaveInAppLevelUpPackBuy01_01() { SaveFlag(Info().m_szflagLevelUpPack01_01, Info().m_flagLevelUpPack01_01); }
  void SaveInAppLevelUpPackBuy01_02() { SaveFlag(Info().m_szflagLevelUpPack01_02, Info().m_flagLevelUpPack01_02); }
  void SaveInAppLevelUpPackBuy01_03() { SaveFlag(Info().m_szflagLevelUpPack01_03, Info().m_flagLevelUpPack01_03); }
  void SaveInAppLevelUpPackBuy01_04() { SaveFlag(Info().m_szflagLevelUpPack01_04, Info().m_flagLevelUpPack01_04); }
  void SaveInAppLevelUpPackBuy01_05() { SaveFlag(Info().m_szflagLevelUpPack01_05, Info().m_flagLevelUpPack01_05); }
  void SaveInAppLevelUpPackBuy01_06() { SaveFlag(Info().m_szflagLevelUpPack01_06, Info().m_flagLevelUpPack01_06); }
  void SaveInAppLevelUpPackBuy02_01() { SaveFlag(Info().m_szflagLevelUpPack02_01, Info().m_flagLevelUpPack02_01); }
  void SaveInAppLevelUpPackBuy02_02() { SaveFlag(Info().m_szflagLevelUpPack02_02, Info().m_flagLevelUpPack02_02); }
  void SaveInAppLevelUpPackBuy03_01() { SaveFlag(Info().m_szflagLevelUpPack03_01, Info().m_flagLevelUpPack03_01); }
  void SaveInAppLevelUpPackBuy03_02() { SaveFlag(Info().m_szflagLevelUpPack03_02, Info().m_flagLevelUpPack03_02); }
  bool LoadInAppLevelUpPackBuy01_01() const { return LoadFlag(Info().m_szflagLevelUpPack01_01, Info().m_flagLevelUpPack01_01); }
  bool LoadInAppLevelUpPackBuy01_02() const { return LoadFlag(Info().m_szflagLevelUpPack01_02, Info().m_flagLevelUpPack01_02); }
  bool LoadInAppLevelUpPackBuy01_03() const { return LoadFlag(Info().m_szflagLevelUpPack01_03, Info().m_flagLevelUpPack01_03); }
  bool LoadInAppLevelUpPackBuy01_04() const { return LoadFlag(Info().m_szflagLevelUpPack01_04, Info().m_flagLevelUpPack01_04); }
  bool LoadInAppLevelUpPackBuy01_05() const { return LoadFlag(Info().m_szflagLevelUpPack01_05, Info().m_flagLevelUpPack01_05); }
  bool LoadInAppLevelUpPackBuy01_06() const { return LoadFlag(Info().m_szflagLevelUpPack01_06, Info().m_flagLevelUpPack01_06); }
  bool LoadInAppLevelUpPackBuy02_01() const { return LoadFlag(Info().m_szflagLevelUpPack02_01, Info().m_flagLevelUpPack02_01); }
  bool LoadInAppLevelUpPackBuy02_02() const { return LoadFlag(Info().m_szflagLevelUpPack02_02, Info().m_flagLevelUpPack02_02); }
  bool LoadInAppLevelUpPackBuy03_01() const { return LoadFlag(Info().m_szflagLevelUpPack03_01, Info().m_flagLevelUpPack03_01); }
  bool LoadInAppLevelUpPackBuy03_02() const { return LoadFlag(Info().m_szflagLevelUpPack03_02, Info().m_flagLevelUpPack03_02); }

 private:
  InAppGroupBundle& InApp() const { return Bundle().InAppGroup; }
  static void SaveFlag(const std::string& key, bool value);
  static bool LoadFlag(const std::string& key, bool current);
};
