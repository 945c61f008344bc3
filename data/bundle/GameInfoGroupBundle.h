#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/bundle/DateTime.h"

// Game bookkeeping: version parts, offers, pushes, ad-network counts and the entry names of its saved counters.
struct GameInfoGroupBundle {
  static constexpr const char* TypeName = "GameInfoGroupBundle";

  std::vector<int> m_CurrentVer{1, 0, 1};
  std::vector<int> m_NowVer{0, 0, 0};
  std::vector<std::string> m_szCurrentVer;
  int m_dwHotItemPurchaseAmount = 0;
  bool m_isCrossPromotion = false;
  std::string m_szHotItemPurchaseAmount = "HotItemPurchaseAmount";
  bool m_check = false;
  std::string m_szSaveZorviAdsViewCount = "ZorviAdsViewCount";
  std::string m_szSaveVungleViewCount = "VungleViewCount";
  std::string m_szSaveAdColonyViewCount = "AdColonyViewCount";
  std::string m_szSaveAdViewDate = "AdViewDate";
  std::uint16_t m_wZorviAdsViewCount = 0;
  std::uint16_t m_wVungleViewCount = 0;
  std::uint16_t m_wAdColonyViewCount = 0;
  DateTime m_wAdViewDay;
  bool PushCheck = true;
  bool NightPushCheck = true;
  std::uint16_t SecretOpenCount = 0;
  std::string MultiBackScene = "";
  std::uint16_t OneChanceOpenCount = 0;
  std::uint16_t OneChanceOpenLevel = 0;
  bool OneChanceBuyCoin = false;
  std::uint16_t PackagePopupCount = 0;
  std::string PackagePopupDate = "";
  std::uint16_t BonusXpPushTime = 0;
  DateTime BonusXpPushEndTime;
  std::uint16_t BonusXpObtention = 0;
  std::uint16_t BonusXpObtentionTime = 0;
  DateTime BonusXpObtentionEndTime;
  std::uint16_t InAppBuy = 0;
  std::uint16_t NeedleCountSend = 0;
  std::string NeedleCountSendKey = "NeedleCountSend";
  std::string InAppBuyKey = "InAppBuyKey";
  std::uint16_t BigSaleChance = 0;
  std::string BigSaleChanceKey = "BigSaleChance";
  bool isBigSale = false;
  std::uint16_t BigSaleChancePushTime = 0;
  DateTime BigSaleChancePushEndTime;
  std::uint16_t SecretEvent = 0;
  std::string SecretEventKey = "SecretEvent";
  std::uint16_t SecretEventPushTime = 0;
  DateTime SecretEventPushEndTime;
  std::string m_szSaveSecretEventPushTime = "SecretEventPushTime";
  bool BigSaleShopMove = false;
  std::uint16_t NewPushCheck = 0;
  std::string m_szSaveNewPushCheck = "NewPushCheck";
  std::uint16_t NewPushSecretCheck = 0;
  std::string m_szSaveNewPushSecretCheck = "NewPushSecretCheck";
  std::uint16_t NewPushBigSaleCheck = 0;
  std::string m_szSaveNewPushBigSaleCheck = "NewPushBigSaleCheck";
  bool m_isauthenticated = true;
  bool m_wLoadFinish = false;
  std::string m_szLoadFinish = "LoadFinish";

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_CurrentVer", self.m_CurrentVer);
    visit("m_NowVer", self.m_NowVer);
    visit("m_szCurrentVer", self.m_szCurrentVer);
    visit("m_dwHotItemPurchaseAmount", self.m_dwHotItemPurchaseAmount);
    visit("m_isCrossPromotion", self.m_isCrossPromotion);
    visit("m_szHotItemPurchaseAmount", self.m_szHotItemPurchaseAmount);
    visit("m_check", self.m_check);
    visit("m_szSaveZorviAdsViewCount", self.m_szSaveZorviAdsViewCount);
    visit("m_szSaveVungleViewCount", self.m_szSaveVungleViewCount);
    visit("m_szSaveAdColonyViewCount", self.m_szSaveAdColonyViewCount);
    visit("m_szSaveAdViewDate", self.m_szSaveAdViewDate);
    visit("m_wZorviAdsViewCount", self.m_wZorviAdsViewCount);
    visit("m_wVungleViewCount", self.m_wVungleViewCount);
    visit("m_wAdColonyViewCount", self.m_wAdColonyViewCount);
    visit("m_wAdViewDay", self.m_wAdViewDay);
    visit("PushCheck", self.PushCheck);
    visit("NightPushCheck", self.NightPushCheck);
    visit("SecretOpenCount", self.SecretOpenCount);
    visit("MultiBackScene", self.MultiBackScene);
    visit("OneChanceOpenCount", self.OneChanceOpenCount);
    visit("OneChanceOpenLevel", self.OneChanceOpenLevel);
    visit("OneChanceBuyCoin", self.OneChanceBuyCoin);
    visit("PackagePopupCount", self.PackagePopupCount);
    visit("PackagePopupDate", self.PackagePopupDate);
    visit("BonusXpPushTime", self.BonusXpPushTime);
    visit("BonusXpPushEndTime", self.BonusXpPushEndTime);
    visit("BonusXpObtention", self.BonusXpObtention);
    visit("BonusXpObtentionTime", self.BonusXpObtentionTime);
    visit("BonusXpObtentionEndTime", self.BonusXpObtentionEndTime);
    visit("InAppBuy", self.InAppBuy);
    visit("NeedleCountSend", self.NeedleCountSend);
    visit("NeedleCountSendKey", self.NeedleCountSendKey);
    visit("InAppBuyKey", self.InAppBuyKey);
    visit("BigSaleChance", self.BigSaleChance);
    visit("BigSaleChanceKey", self.BigSaleChanceKey);
    visit("isBigSale", self.isBigSale);
    visit("BigSaleChancePushTime", self.BigSaleChancePushTime);
    visit("BigSaleChancePushEndTime", self.BigSaleChancePushEndTime);
    visit("SecretEvent", self.SecretEvent);
    visit("SecretEventKey", self.SecretEventKey);
    visit("SecretEventPushTime", self.SecretEventPushTime);
    visit("SecretEventPushEndTime", self.SecretEventPushEndTime);
    visit("m_szSaveSecretEventPushTime", self.m_szSaveSecretEventPushTime);
    visit("BigSaleShopMove", self.BigSaleShopMove);
    visit("NewPushCheck", self.NewPushCheck);
    visit("m_szSaveNewPushCheck", self.m_szSaveNewPushCheck);
    visit("NewPushSecretCheck", self.NewPushSecretCheck);
    visit("m_szSaveNewPushSecretCheck", self.m_szSaveNewPushSecretCheck);
    visit("NewPushBigSaleCheck", self.NewPushBigSaleCheck);
    visit("m_szSaveNewPushBigSaleCheck", self.m_szSaveNewPushBigSaleCheck);
    visit("m_isauthenticated", self.m_isauthenticated);
    visit("m_wLoadFinish", self.m_wLoadFinish);
    visit("m_szLoadFinish", self.m_szLoadFinish);
  }
};
