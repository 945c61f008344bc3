/*
 * Gives the needle and capsule fields of the shared bundle their accessors and declares the saves
 * and loads behind them. The needle count differs from the rest: it lives in the core's reactive
 * value, and SetNeedle, AddNeedle and SubNeedle save at once. The capsule setters change memory
 * alone and need the matching SaveCapsuleItem call afterwards. Recharge state is split in two,
 * seconds in the info group and an end time in the time group, and SaveNeedleTime writes both.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/bundle/DateTime.h"
#include "model/PlayerModelPart.h"

// Needles with their recharge timer, and the three capsules (strike time, XP, coin).
class PlayerNeedles : protected PlayerModelPart {
 public:
  // SetNeedle stores this as a 16-bit number, so the period must stay at or below 65535 seconds.
  static constexpr std::uint16_t kNeedleCoolTime = 600;  // seconds per needle
  // CapsuleText adds this while building the text and leaves the stored bonus unchanged.
  static constexpr float kCapsuleBuffValue = 20;         // percent a switched-on capsule adds

  explicit PlayerNeedles(PlayerModelCore& core) : PlayerModelPart(core) {}

  int GetNeedle() const { return core_.Needle.value(); }
  // Each saves "Needle" at once; no bound. Leaving the maximum starts a fresh recharge period.
  void SetNeedle(int _niddle);
  void AddNeedle(int gain) { SetNeedle(core_.Needle.value() + gain); }
  void SubNeedle(int loss) { SetNeedle(core_.Needle.value() - loss); }
  void SaveNeedle();
  // Returns the stored count without putting it into core_.Needle, so GetNeedle may still give a
  // different number afterwards.
  int LoadNeedle() const;
  int GetMaxNeedle() const;
  std::string GetNeedleText() const;
  std::uint16_t GetNeedleTime() const { return Info().m_wNeedleTime; }
  void SetNeedleTime(std::uint16_t value) { Info().m_wNeedleTime = value; }
  void SaveNeedleTime();
  std::uint16_t LoadNeedleTime();
  const DateTime& GetNeedleTimeStamp() const { return Bundle().TimeCheatGroup.m_wNeedleEndTimestamp; }
  DateTime LoadNeedleChargeTimeStamp() const;
  float GetNeedleChargeCoolTime() const;
  // Changes memory only; SaveNeedleChargeTimeStamp writes the end time alone, and SaveNeedleTime
  // writes it with the seconds.
  void SetNeedleTimeStamp(const DateTime& dateTime_) { Bundle().TimeCheatGroup.m_wNeedleEndTimestamp = dateTime_; }
  void SaveNeedleChargeTimeStamp();

  std::uint32_t GetStkTimeCapsuleCount() const { return Player().m_CapsuleItemSTime; }
  void SetStkTimeCapsuleCount(std::uint32_t _value) { Player().m_CapsuleItemSTime = _value; }
  void AddCapsuleItemSTime(std::uint32_t gain) { Player().m_CapsuleItemSTime += gain; }
  // The loss must not exceed the held count, because the count is handed out as an unsigned number
  // and cannot go negative.
  void SubCapsuleItemSTime(std::uint32_t loss) { Player().m_CapsuleItemSTime -= loss; }
  // This flag, rather than the On flag, decides whether GetCapsuleSTimeText adds the 20 percent.
  bool GetShowStkTimeCapsule() const { return Player().m_isShowCapsuleItemSTime; }
  void SetShowStkTimeCapsule(bool _flag) { Player().m_isShowCapsuleItemSTime = _flag; }
  bool GetOnStkTimeCapsule() const { return Player().m_isApplyCapsuleItemSTime; }
  void SetOnStkTimeCapsule(bool _flag) { Player().m_isApplyCapsuleItemSTime = _flag; }
  void SaveCapsuleItemSTime();
  void LoadCapsuleItemSTime();
  std::string GetCapsuleSTimeText() const;

  std::uint32_t GetXpCapsuleCount() const { return Player().m_CapsuleItemXP; }
  void SetXpCapsuleCount(std::uint32_t _value) { Player().m_CapsuleItemXP = _value; }
  void AddCapsuleItemXP(std::uint32_t gain) { Player().m_CapsuleItemXP += gain; }
  void SubCapsuleItemXP(std::uint32_t loss) { Player().m_CapsuleItemXP -= loss; }
  bool GetShowXpCapsule() const { return Player().m_isShowCapsuleItemXP; }
  void SetShowXpCapsule(bool _flag) { Player().m_isShowCapsuleItemXP = _flag; }
  bool GetOnXpCapsule() const { return Player().m_isApplyCapsuleItemXP; }
  void SetOnXpCapsule(bool _flag) { Player().m_isApplyCapsuleItemXP = _flag; }
  void SaveCapsuleItemXP();
  void LoadCapsuleItemXP();
  std::string GetCapsuleXPText() const;

  std::uint32_t GetCoinCapsuleCount() const { return Player().m_CapsuleItemCoin; }
  void SetCoinCapsuleCount(std::uint32_t _value) { Player().m_CapsuleItemCoin = _value; }
  void AddCapsuleItemCoin(std::uint32_t gain) { Player().m_CapsuleItemCoin += gain; }
  void SubCapsuleItemCoin(std::uint32_t loss) { Player().m_CapsuleItemCoin -= loss; }
  bool GetShowCoinCapsule() const { return Player().m_isShowCapsuleItemCoin; }
  void SetShowCoinCapsule(bool _flag) { Player().m_isShowCapsuleItemCoin = _flag; }
  bool GetOnCoinCapsule() const { return Player().m_isApplyCapsuleItemCoin; }
  void SetOnCoinCapsule(bool _flag) { Player().m_isApplyCapsuleItemCoin = _flag; }
  void SaveCapsuleItemCoin();
  void LoadCapsuleItemCoin();
  std::string GetCapsuleCoinText() const;

 private:
  std::string CapsuleText(float bonus, bool switchedOn) const;
};
