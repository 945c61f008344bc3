/*
 * Declares timed state whose values live in the shared bundle groups, not in this class.
 * Cool-downs are handled by kind through one private slot lookup, and the methods named after a
 * single kind just forward to those. Setting and saving are separate steps, and a time load
 * returns the seconds for the caller to set while it restores the end time itself. Ad-view
 * counters and sky time stand apart from the cool-downs and have their own rules.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/bundle/DateTime.h"
#include "model/PlayerModelPart.h"
#include "model/eAdCoolDown.h"

// The rewarded-ad cool-downs with their date stamps and daily counts, the free coin, the push
// offers, the ad-network view counters with their one-day reset, the run's date and sky time.
class PlayerTimers : protected PlayerModelPart {
 public:
  explicit PlayerTimers(PlayerModelCore& core) : PlayerModelPart(core) {}

  // One cool-down by kind: remaining seconds, end time, date stamp and daily count.
  std::uint32_t GetAdTime(eAdCoolDown kind) const;
  // Needle keeps the full 32 bits; the other kinds stop at 65535 seconds, a little over 18 hours.
  void SetAdTime(eAdCoolDown kind, std::uint32_t seconds);
  // Returns a reference to the live field, so copy it if the value must survive a later set or
  // load.
  const DateTime& GetAdEndTimestamp(eAdCoolDown kind) const;
  void SetAdEndTimestamp(eAdCoolDown kind, const DateTime& endTime);
  // Saves the entry from memory, so SetAdTime and SetAdEndTimestamp come first.
  void SaveAdTime(eAdCoolDown kind);
  // The stored seconds (not assigned); the end time is read into memory.
  std::uint32_t LoadAdTime(eAdCoolDown kind);
  const std::string& GetAdNowDate(eAdCoolDown kind) const;
  void SetAdNowDate(eAdCoolDown kind, const std::string& text);
  void SaveAdNowDate(eAdCoolDown kind);
  // Returns the stored text and leaves GetAdNowDate unchanged until SetAdNowDate is called with
  // it.
  std::string LoadAdNowDate(eAdCoolDown kind) const;
  std::uint32_t GetAdCount(eAdCoolDown kind) const;
  void SetAdCount(eAdCoolDown kind, std::uint32_t count);
  void SaveAdCount(eAdCoolDown kind);
  // Unlike the time and date loads, this one also updates the count in memory.
  std::uint32_t LoadAdCount(eAdCoolDown kind);

  // From here to LoadAdMcoinCount each method fixes the kind and forwards, so any change of
  // behaviour belongs in the method that takes a kind.
  void SaveAdCoinTime() { SaveAdTime(eAdCoolDown::Coin); }
  void SaveAdNeedleTime() { SaveAdTime(eAdCoolDown::Needle); }
  void SaveAdFeedTime() { SaveAdTime(eAdCoolDown::Feed); }
  void SaveAdStimeCapsuleTime() { SaveAdTime(eAdCoolDown::StimeCapsule); }
  void SaveAdXpCapsuleTime() { SaveAdTime(eAdCoolDown::XpCapsule); }
  void SaveAdCoinCapsuleTime() { SaveAdTime(eAdCoolDown::CoinCapsule); }
  void SaveAdMcoinTime() { SaveAdTime(eAdCoolDown::Mcoin); }
  // Non-const because the shared load restores the end time in memory as well.
  std::uint32_t LoadAdCoinTime() { return LoadAdTime(eAdCoolDown::Coin); }
  std::uint32_t LoadAdNeedleTime() { return LoadAdTime(eAdCoolDown::Needle); }
  std::uint32_t LoadAdFeedTime() { return LoadAdTime(eAdCoolDown::Feed); }
  std::uint32_t LoadAdStimeCapsuleTime() { return LoadAdTime(eAdCoolDown::StimeCapsule); }
  std::uint32_t LoadAdXpCapsuleTime() { return LoadAdTime(eAdCoolDown::XpCapsule); }
  std::uint32_t LoadAdCoinCapsuleTime() { return LoadAdTime(eAdCoolDown::CoinCapsule); }
  std::uint32_t LoadAdMcoinTime() { return LoadAdTime(eAdCoolDown::Mcoin); }
  void SaveAdCoinNowDate() { SaveAdNowDate(eAdCoolDown::Coin); }
  void SaveAdNeedleNowDate() { SaveAdNowDate(eAdCoolDown::Needle); }
  void SaveAdFeedNowDate() { SaveAdNowDate(eAdCoolDown::Feed); }
  void SaveAdStimeCapsuleNowDate() { SaveAdNowDate(eAdCoolDown::StimeCapsule); }
  void SaveAdXpCapsuleNowDate() { SaveAdNowDate(eAdCoolDown::XpCapsule); }
  void SaveAdCoinCapsuleNowDate() { SaveAdNowDate(eAdCoolDown::CoinCapsule); }
  void SaveAdMcoinNowDate() { SaveAdNowDate(eAdCoolDown::Mcoin); }
  // Const, since the date is only read and returned.
  std::string LoadAdCoinNowDate() const { return LoadAdNowDate(eAdCoolDown::Coin); }
  std::string LoadAdNeedleNowDate() const { return LoadAdNowDate(eAdCoolDown::Needle); }
  std::string LoadAdFeedNowDate() const { return LoadAdNowDate(eAdCoolDown::Feed); }
  std::string LoadAdStimeCapsuleNowDate() const { return LoadAdNowDate(eAdCoolDown::StimeCapsule); }
  std::string LoadAdXpCapsuleNowDate() const { return LoadAdNowDate(eAdCoolDown::XpCapsule); }
  std::string LoadAdCoinCapsuleNowDate() const { return LoadAdNowDate(eAdCoolDown::CoinCapsule); }
  std::string LoadAdMcoinNowDate() const { return LoadAdNowDate(eAdCoolDown::Mcoin); }
  void SaveAdCoinCount() { SaveAdCount(eAdCoolDown::Coin); }
  void SaveAdNeedleCount() { SaveAdCount(eAdCoolDown::Needle); }
  void SaveAdFeedCount() { SaveAdCount(eAdCoolDown::Feed); }
  void SaveAdStimeCapsuleCount() { SaveAdCount(eAdCoolDown::StimeCapsule); }
  void SaveAdXpCapsuleCount() { SaveAdCount(eAdCoolDown::XpCapsule); }
  void SaveAdCoinCapsuleCount() { SaveAdCount(eAdCoolDown::CoinCapsule); }
  void SaveAdMcoinCount() { SaveAdCount(eAdCoolDown::Mcoin); }
  // The returned count is already the one in memory, so no set has to follow.
  std::uint32_t LoadAdCoinCount() { return LoadAdCount(eAdCoolDown::Coin); }
  std::uint32_t LoadAdNeedleCount() { return LoadAdCount(eAdCoolDown::Needle); }
  std::uint32_t LoadAdFeedCount() { return LoadAdCount(eAdCoolDown::Feed); }
  std::uint32_t LoadAdStimeCapsuleCount() { return LoadAdCount(eAdCoolDown::StimeCapsule); }
  std::uint32_t LoadAdXpCapsuleCount() { return LoadAdCount(eAdCoolDown::XpCapsule); }
  std::uint32_t LoadAdCoinCapsuleCount() { return LoadAdCount(eAdCoolDown::CoinCapsule); }
  std::uint32_t LoadAdMcoinCount() { return LoadAdCount(eAdCoolDown::Mcoin); }

  void SaveFreeCoinTime();
  // Restores the free coin's end time in memory; the returned seconds still have to be assigned.
  std::uint16_t LoadFreeCoinTime();
  void SaveNowDate();
  std::string LoadNowDate() const;
  void SaveFreeCoinNowDate();
  std::string LoadFreeCoinNowDate() const;

  void SaveBonusXpPushTime();
  // This and the three time loads after it treat the end time and the seconds just as
  // LoadFreeCoinTime does.
  std::uint16_t LoadBonusXpPushTime();
  void SaveBigSaleChancePushTime();
  std::uint16_t LoadBigSaleChancePushTime();
  void SaveSecretEventPushTime();
  std::uint16_t LoadSecretEventPushTime();
  void SaveBonusXpObtentionTime();
  std::uint16_t LoadBonusXpObtentionTime();

  // The three ad-network view counters, reset 24 hours after their day stamp (device clock).
  void Save_AdViewCount();
  // Loads the counters and their stamp, then zeroes the counters if the stamp is a full day old,
  // so callers see counts for the running day.
  void Load_AdViewCount();

  // Adds to the sky time, it does not replace it: after a reset, calls with 0.5 and 0.25 leave
  // 0.75. To reach a given value, call ResetSkyTime first.
  void SetSkyTime(float _time) { Bundle().MapInfoGroup.m_fSkyTime += _time; }
  float GetSkyTime() const { return Bundle().MapInfoGroup.m_fSkyTime; }
  void ResetSkyTime() { Bundle().MapInfoGroup.m_fSkyTime = 0; }

 private:
  // Only declared here and defined in the .cpp file, which keeps the field and entry mapping out
  // of every file that includes this header.
  struct AdSlot;
  AdSlot Slot(eAdCoolDown kind) const;
  // Judges the stamp in memory, so the stored stamp must be loaded before it is asked.
  bool AdViewDayIsOver() const;
  void RestampAdViewDay();
};
