#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Run-time flags and small counters of play; the two popup counts carry their entry names.
struct GameSystemGroupBundle {
  static constexpr const char* TypeName = "GameSystemGroupBundle";

  std::string m_szNoticePopupCount = "NoticePopupCount";
  int m_NoticePopupCount = 0;
  std::string m_szBannerNoticePopupCount = "BannerNoticePopupCount";
  int m_BannerNoticePopupCount = 0;
  std::string m_szSceneName = "";
  std::string m_szBackSceneName = "";
  std::string m_szBackSceneNoName = "";
  std::optional<std::vector<std::string>> m_pListBackSceneName;
  bool m_flagOpenSecret = false;
  std::uint16_t m_wSecretOpenTime = 600;
  int m_rewardClickNum = 0;
  int m_rewardGetNum = 0;
  bool m_secretMode = false;
  bool m_flagStart = true;
  bool m_flagFishingStart = true;
  bool m_timeCheckMessage = false;
  bool m_wflagAdBoat = false;
  std::uint16_t m_wAdBoatTime = 0;
  bool m_wflagAdTurtle = false;
  std::uint16_t m_wAdTurtleTime = 0;
  bool m_wLureEffect = false;
  std::uint16_t m_wLureEffectTime = 0;
  bool m_wTurtleEffect = false;
  std::uint16_t m_wTurtleEffectTime = 0;
  std::uint16_t m_wContinuityFishing = 0;
  bool m_flagMenuNew = false;
  bool m_flagMapNew = false;
  bool m_flagBookNew = false;
  bool m_flagTutorial = false;
  bool m_flagBackNoNeedle = false;
  bool m_flagCheckNeedle = false;
  bool m_flagCheckCoin = false;
  bool m_flagCheckFeed = false;
  bool m_flagLevelUp = false;
  bool m_flagFightingCameraAni = true;
  bool m_flagVibration = true;
  bool m_flagUSAUnit = true;
  bool m_flagActive = true;
  bool m_flagViewShopAD = false;
  bool m_flagPurchase = false;
  bool m_flagOnePunch = false;
  bool m_isoneCheck = false;
  bool m_flagCasting = false;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_szNoticePopupCount", self.m_szNoticePopupCount);
    visit("m_NoticePopupCount", self.m_NoticePopupCount);
    visit("m_szBannerNoticePopupCount", self.m_szBannerNoticePopupCount);
    visit("m_BannerNoticePopupCount", self.m_BannerNoticePopupCount);
    visit("m_szSceneName", self.m_szSceneName);
    visit("m_szBackSceneName", self.m_szBackSceneName);
    visit("m_szBackSceneNoName", self.m_szBackSceneNoName);
    visit("m_pListBackSceneName", self.m_pListBackSceneName);
    visit("m_flagOpenSecret", self.m_flagOpenSecret);
    visit("m_wSecretOpenTime", self.m_wSecretOpenTime);
    visit("m_rewardClickNum", self.m_rewardClickNum);
    visit("m_rewardGetNum", self.m_rewardGetNum);
    visit("m_secretMode", self.m_secretMode);
    visit("m_flagStart", self.m_flagStart);
    visit("m_flagFishingStart", self.m_flagFishingStart);
    visit("m_timeCheckMessage", self.m_timeCheckMessage);
    visit("m_wflagAdBoat", self.m_wflagAdBoat);
    visit("m_wAdBoatTime", self.m_wAdBoatTime);
    visit("m_wflagAdTurtle", self.m_wflagAdTurtle);
    visit("m_wAdTurtleTime", self.m_wAdTurtleTime);
    visit("m_wLureEffect", self.m_wLureEffect);
    visit("m_wLureEffectTime", self.m_wLureEffectTime);
    visit("m_wTurtleEffect", self.m_wTurtleEffect);
    visit("m_wTurtleEffectTime", self.m_wTurtleEffectTime);
    visit("m_wContinuityFishing", self.m_wContinuityFishing);
    visit("m_flagMenuNew", self.m_flagMenuNew);
    visit("m_flagMapNew", self.m_flagMapNew);
    visit("m_flagBookNew", self.m_flagBookNew);
    visit("m_flagTutorial", self.m_flagTutorial);
    visit("m_flagBackNoNeedle", self.m_flagBackNoNeedle);
    visit("m_flagCheckNeedle", self.m_flagCheckNeedle);
    visit("m_flagCheckCoin", self.m_flagCheckCoin);
    visit("m_flagCheckFeed", self.m_flagCheckFeed);
    visit("m_flagLevelUp", self.m_flagLevelUp);
    visit("m_flagFightingCameraAni", self.m_flagFightingCameraAni);
    visit("m_flagVibration", self.m_flagVibration);
    visit("m_flagUSAUnit", self.m_flagUSAUnit);
    visit("m_flagActive", self.m_flagActive);
    visit("m_flagViewShopAD", self.m_flagViewShopAD);
    visit("m_flagPurchase", self.m_flagPurchase);
    visit("m_flagOnePunch", self.m_flagOnePunch);
    visit("m_isoneCheck", self.m_isoneCheck);
    visit("m_flagCasting", self.m_flagCasting);
  }
};
