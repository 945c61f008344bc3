/*
 * Declares a record of play progress in which many flags are paired with a text member holding an
 * entry name. Fields passes both halves of such a pair to the visitor, so the names travel with
 * the record just like the values do. A reader that assigns through the walk can therefore replace
 * a default name with the one it read. Keep the members and the walk in step when adding a flag:
 * value, name text and a visit line for each.
 */
#pragma once
#include <cstdint>
#include <string>

// Play and progress details, red dots and level-up pack steps; each flag's entry name sits beside it ("m_flagLevelPack" in the names, "m_flagLevelUpPack" in the fields).
struct PlayerInfoGroupBundle {
  static constexpr const char* TypeName = "PlayerInfoGroupBundle";

  // The defaults are part of the record's meaning: a field that a reader does not fill keeps the
  // number given here, such as 600 here or a challenge count of 1.
  std::uint16_t m_wNeedleTime = 600;
  std::uint16_t m_wChallengeTime = 0;
  std::uint16_t m_wChallengeCount = 1;
  bool m_flagChallenge = false;
  bool m_flagRetry = false;
  // The ids are unsigned 16-bit, so they hold 0 to 65535, and a larger number assigned to them
  // wraps.
  std::uint16_t m_wRetryFishID = 0;
  std::uint16_t m_wFishTestID = 0;
  std::uint16_t m_wFishID = 0;
  bool m_isSpecialFish = false;
  std::uint16_t m_wRewardFishCount = 0;
  std::uint16_t m_wPackagePopupCount = 0;
  std::uint32_t m_dwRankingPoint = 0;
  std::uint32_t m_dwMultiRankingPoint = 0;
  // The text is data, not a label for the compiler: renaming the flag below does not change it,
  // and the two have to be kept matched by hand.
  std::string m_szflagShopRedBean = "m_flagShopRedBean";
  std::string m_szflagRodRedBean = "m_flagRodRedBean";
  bool m_flagShopRedBean = false;
  bool m_flagRodRedBean = false;
  // The first pack has six steps, the second and third two each. The cloud record's purchase
  // flags, from InAppLevelUpPackBuy01_01 to 03_02, use the same numbering.
  bool m_flagLevelUpPack01_01 = false;
  bool m_flagLevelUpPack01_02 = false;
  bool m_flagLevelUpPack01_03 = false;
  bool m_flagLevelUpPack01_04 = false;
  bool m_flagLevelUpPack01_05 = false;
  bool m_flagLevelUpPack01_06 = false;
  // Because the text differs from the member's name, it cannot be built from that name by a macro
  // or a search and replace.
  std::string m_szflagLevelUpPack01_01 = "m_flagLevelPack01_01";
  std::string m_szflagLevelUpPack01_02 = "m_flagLevelPack01_02";
  std::string m_szflagLevelUpPack01_03 = "m_flagLevelPack01_03";
  std::string m_szflagLevelUpPack01_04 = "m_flagLevelPack01_04";
  std::string m_szflagLevelUpPack01_05 = "m_flagLevelPack01_05";
  std::string m_szflagLevelUpPack01_06 = "m_flagLevelPack01_06";
  bool m_flagLevelUpPack02_01 = false;
  bool m_flagLevelUpPack02_02 = false;
  std::string m_szflagLevelUpPack02_01 = "m_flagLevelPack02_01";
  std::string m_szflagLevelUpPack02_02 = "m_flagLevelPack02_02";
  bool m_flagLevelUpPack03_01 = false;
  bool m_flagLevelUpPack03_02 = false;
  std::string m_szflagLevelUpPack03_01 = "m_flagLevelPack03_01";
  std::string m_szflagLevelUpPack03_02 = "m_flagLevelPack03_02";

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_wNeedleTime", self.m_wNeedleTime);
    visit("m_wChallengeTime", self.m_wChallengeTime);
    visit("m_wChallengeCount", self.m_wChallengeCount);
    visit("m_flagChallenge", self.m_flagChallenge);
    visit("m_flagRetry", self.m_flagRetry);
    visit("m_wRetryFishID", self.m_wRetryFishID);
    visit("m_wFishTestID", self.m_wFishTestID);
    visit("m_wFishID", self.m_wFishID);
    visit("m_isSpecialFish", self.m_isSpecialFish);
    visit("m_wRewardFishCount", self.m_wRewardFishCount);
    visit("m_wPackagePopupCount", self.m_wPackagePopupCount);
    visit("m_dwRankingPoint", self.m_dwRankingPoint);
    visit("m_dwMultiRankingPoint", self.m_dwMultiRankingPoint);
    // From here on names and values are mixed, so a visitor has to handle texts as well as bools
    // and numbers.
    visit("m_szflagShopRedBean", self.m_szflagShopRedBean);
    visit("m_szflagRodRedBean", self.m_szflagRodRedBean);
    visit("m_flagShopRedBean", self.m_flagShopRedBean);
    visit("m_flagRodRedBean", self.m_flagRodRedBean);
    visit("m_flagLevelUpPack01_01", self.m_flagLevelUpPack01_01);
    visit("m_flagLevelUpPack01_02", self.m_flagLevelUpPack01_02);
    visit("m_flagLevelUpPack01_03", self.m_flagLevelUpPack01_03);
    visit("m_flagLevelUpPack01_04", self.m_flagLevelUpPack01_04);
    visit("m_flagLevelUpPack01_05", self.m_flagLevelUpPack01_05);
    visit("m_flagLevelUpPack01_06", self.m_flagLevelUpPack01_06);
    visit("m_szflagLevelUpPack01_01", self.m_szflagLevelUpPack01_01);
    visit("m_szflagLevelUpPack01_02", self.m_szflagLevelUpPack01_02);
    visit("m_szflagLevelUpPack01_03", self.m_szflagLevelUpPack01_03);
    visit("m_szflagLevelUpPack01_04", self.m_szflagLevelUpPack01_04);
    visit("m_szflagLevelUpPack01_05", self.m_szflagLevelUpPack01_05);
    visit("m_szflagLevelUpPack01_06", self.m_szflagLevelUpPack01_06);
    visit("m_flagLevelUpPack02_01", self.m_flagLevelUpPack02_01);
    visit("m_flagLevelUpPack02_02", self.m_flagLevelUpPack02_02);
    visit("m_szflagLevelUpPack02_01", self.m_szflagLevelUpPack02_01);
    visit("m_szflagLevelUpPack02_02", self.m_szflagLevelUpPack02_02);
    visit("m_flagLevelUpPack03_01", self.m_flagLevelUpPack03_01);
    visit("m_flagLevelUpPack03_02", self.m_flagLevelUpPack03_02);
    visit("m_szflagLevelUpPack03_01", self.m_szflagLevelUpPack03_01);
    visit("m_szflagLevelUpPack03_02", self.m_szflagLevelUpPack03_02);
  }
};
