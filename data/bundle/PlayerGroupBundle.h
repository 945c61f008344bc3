/*
 * Declares a plain record of the player's core values, with a static walk that hands each member
 * and its name to a visitor. The record has no logic of its own: whoever holds it changes the
 * members directly. Self is a template parameter, so one walk serves a const record being written
 * and a mutable one being read. A new member needs a line in the declaration and one in the walk;
 * with the first alone it compiles, but no visitor sees it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The kind of the player group's special buff (m_SpecialBuffType); Max means none.
// It lives beside the record it belongs to.
enum class SpecialBuff : int {
  FreeNeedle = 0,
  Rod = 1,
  Reel = 2,
  Line = 3,
  // Equals the number of real kinds: 0 to 3 are buffs, and m_SpecialBuffItem starts with the same
  // four slots.
  Max = 4,
};

// The player's core values: identity, level, currencies, fight stats, upgrades, special buff, equipment and capsules.
struct PlayerGroupBundle {
  static constexpr const char* TypeName = "PlayerGroupBundle";

  // An optional keeps "no name yet" apart from an empty name, so test it before reading the text.
  std::optional<std::string> m_platformName;
  std::optional<std::string> m_nickName;
  int m_level = 0;
  std::int64_t m_exp = 0;
  // The needle count: the view model's Needle is set from this member after a cloud merge.
  int m_niddle = 0;
  int m_coin = 0;
  int m_mcoin = 0;
  int m_country = 0;
  std::uint16_t m_wLanguage = 0;
  std::uint16_t m_wVolume = 100;
  int m_attack = 0;
  int m_str = 0;
  float m_attackSpeed = 0;
  float m_rodDamage = 0;
  float m_rollingReelSpeed = 0;
  float m_strikingDamage = 0;
  float m_lineLength = 0;
  float m_fishBlock = 0;
  std::uint32_t m_PowerUpCounter = 0;
  // The walk passes this spelling as the field's name, so changing the string there changes the
  // key that a form by name looks up.
  std::uint32_t m_ReelSpeedUpConuter = 0;
  std::uint32_t m_SDamageUpCounter = 0;
  std::uint32_t m_LineUpCounter = 0;
  float m_wCoinBonus = 0;
  float m_wXpBonus = 0;
  float m_wStkTime = 0;
  bool m_isSpecialBuff = false;
  // Starts at Max, in step with m_isSpecialBuff being false: a fresh record has no buff running.
  SpecialBuff m_SpecialBuffType = SpecialBuff::Max;
  // The braces list four zero elements; they are not a length.
  std::vector<std::uint16_t> m_SpecialBuffItem{0, 0, 0, 0};
  float m_fSpecialBuffDeltaTime = 0;
  std::uint16_t m_wSpecialBuffTime = 300;
  int m_SpecialFishAppearanceCount = 0;
  std::string m_SpecialBuffText;
  std::uint16_t m_wRod = 0;
  std::uint16_t m_wReel = 0;
  std::uint16_t m_wLure = 0;
  std::uint16_t m_wLine = 0;
  std::uint16_t m_wBoat = 0;
  bool m_isApplyCapsuleItemSTime = false;
  bool m_isApplyCapsuleItemXP = false;
  bool m_isApplyCapsuleItemCoin = false;
  // The show flags start true while the apply flags above start false.
  bool m_isShowCapsuleItemSTime = true;
  bool m_isShowCapsuleItemXP = true;
  bool m_isShowCapsuleItemCoin = true;
  std::uint32_t m_CapsuleItemSTime = 0;
  std::uint32_t m_CapsuleItemXP = 0;
  std::uint32_t m_CapsuleItemCoin = 0;
  std::uint32_t m_CapsuleSTimeAmount = 0;
  std::uint32_t m_CapsuleXPAmount = 0;
  std::uint32_t m_CapsuleCoinAmount = 0;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    // A form that stores values by position depends on this order, so moving a line changes how
    // such data is read.
    visit("m_platformName", self.m_platformName);
    visit("m_nickName", self.m_nickName);
    visit("m_level", self.m_level);
    visit("m_exp", self.m_exp);
    visit("m_niddle", self.m_niddle);
    visit("m_coin", self.m_coin);
    visit("m_mcoin", self.m_mcoin);
    visit("m_country", self.m_country);
    visit("m_wLanguage", self.m_wLanguage);
    visit("m_wVolume", self.m_wVolume);
    visit("m_attack", self.m_attack);
    visit("m_str", self.m_str);
    visit("m_attackSpeed", self.m_attackSpeed);
    visit("m_rodDamage", self.m_rodDamage);
    visit("m_rollingReelSpeed", self.m_rollingReelSpeed);
    visit("m_strikingDamage", self.m_strikingDamage);
    visit("m_lineLength", self.m_lineLength);
    visit("m_fishBlock", self.m_fishBlock);
    visit("m_PowerUpCounter", self.m_PowerUpCounter);
    visit("m_ReelSpeedUpConuter", self.m_ReelSpeedUpConuter);
    visit("m_SDamageUpCounter", self.m_SDamageUpCounter);
    visit("m_LineUpCounter", self.m_LineUpCounter);
    visit("m_wCoinBonus", self.m_wCoinBonus);
    visit("m_wXpBonus", self.m_wXpBonus);
    visit("m_wStkTime", self.m_wStkTime);
    visit("m_isSpecialBuff", self.m_isSpecialBuff);
    // The visitor receives the enum itself, so it has to accept enums beside numbers, texts,
    // optionals and vectors.
    visit("m_SpecialBuffType", self.m_SpecialBuffType);
    visit("m_SpecialBuffItem", self.m_SpecialBuffItem);
    visit("m_fSpecialBuffDeltaTime", self.m_fSpecialBuffDeltaTime);
    visit("m_wSpecialBuffTime", self.m_wSpecialBuffTime);
    visit("m_SpecialFishAppearanceCount", self.m_SpecialFishAppearanceCount);
    visit("m_SpecialBuffText", self.m_SpecialBuffText);
    visit("m_wRod", self.m_wRod);
    visit("m_wReel", self.m_wReel);
    visit("m_wLure", self.m_wLure);
    visit("m_wLine", self.m_wLine);
    visit("m_wBoat", self.m_wBoat);
    visit("m_isApplyCapsuleItemSTime", self.m_isApplyCapsuleItemSTime);
    visit("m_isApplyCapsuleItemXP", self.m_isApplyCapsuleItemXP);
    visit("m_isApplyCapsuleItemCoin", self.m_isApplyCapsuleItemCoin);
    visit("m_isShowCapsuleItemSTime", self.m_isShowCapsuleItemSTime);
    visit("m_isShowCapsuleItemXP", self.m_isShowCapsuleItemXP);
    visit("m_isShowCapsuleItemCoin", self.m_isShowCapsuleItemCoin);
    visit("m_CapsuleItemSTime", self.m_CapsuleItemSTime);
    visit("m_CapsuleItemXP", self.m_CapsuleItemXP);
    visit("m_CapsuleItemCoin", self.m_CapsuleItemCoin);
    visit("m_CapsuleSTimeAmount", self.m_CapsuleSTimeAmount);
    visit("m_CapsuleXPAmount", self.m_CapsuleXPAmount);
    visit("m_CapsuleCoinAmount", self.m_CapsuleCoinAmount);
  }
};
