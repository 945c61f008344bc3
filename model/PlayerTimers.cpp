/*
 * Runs the ad cool-downs, the other timed offers and the daily ad-view counters on top of the
 * stored entries. Slot turns a cool-down kind into an AdSlot, which ties the fields in memory to
 * their entries, so the Get, Set, Save and Load methods need no switch of their own. Time loads
 * share one pattern: the end time goes into memory and the stored seconds are returned. The view
 * counters work as a group, and both their save and their load first or finally check whether the
 * day stamp has run out.
 */
#include "model/PlayerTimers.h"

#include <algorithm>

// A short-lived view of one cool-down. It owns nothing: the pointers and references lead to the
// live bundle fields, so writing through it changes the player's state. Exactly one of seconds16
// and seconds32 is set, and a non-null seconds32 is the test for the wide kind. Slot fills it by
// position, so the field order here must match the lists there.
struct PlayerTimers::AdSlot {
  std::uint16_t* seconds16;  // the needle kind keeps 32 bits instead
  std::uint32_t* seconds32;
  DateTime& endTime;
  std::string& date;
  std::uint32_t& count;
  ePlayerEntry timeEntry;
  ePlayerEntry dateEntry;
  ePlayerEntry countEntry;
};

// Const although it hands out writable fields, which lets the const getters and the setters share
// it. A new kind needs its own case here, or it would end up on the Mcoin slot.
PlayerTimers::AdSlot PlayerTimers::Slot(eAdCoolDown kind) const {
  AdGroupBundle& ad = Ads();
  TimeCheatGroupBundle& end = EndTimes();
  SaveDataGroupBundle& k = Keys();
  using E = ePlayerEntry;
  switch (kind) {
    case eAdCoolDown::Coin:
      return {&ad.m_wAdCoinTime, nullptr, end.m_wAdCoinEndTimestamp, k.m_szAdCoinNowDate, ad.m_wAdCoinCount,
              E::AdCoinTime, E::AdCoinNowDate, E::AdCoinCount};
    case eAdCoolDown::Needle:
      return {nullptr, &ad.m_wAdNeedleTime, end.m_wAdNeedleEndTimestamp, k.m_szAdNeedleNowDate, ad.m_wAdNeedleCount,
              E::AdNeedleTime, E::AdNeedleNowDate, E::AdNeedleCount};
    case eAdCoolDown::Feed:
      return {&ad.m_wAdFeedTime, nullptr, end.m_wAdFeedEndTimestamp, k.m_szAdFeedNowDate, ad.m_wAdFeedCount,
              E::AdFeedTime, E::AdFeedNowDate, E::AdFeedCount};
    case eAdCoolDown::StimeCapsule:
      return {&ad.m_wAdStimeCapsuleTime, nullptr, end.m_wAdStimeCapsuleEndTimestamp, k.m_szAdStimeCapsuleNowDate,
              ad.m_wAdStimeCapsuleCount, E::AdStimeCapsuleTime, E::AdStimeCapsuleNowDate, E::AdStimeCapsuleCount};
    case eAdCoolDown::XpCapsule:
      return {&ad.m_wAdXpCapsuleTime, nullptr, end.m_wAdXpCapsuleEndTimestamp, k.m_szAdXpCapsuleNowDate,
              ad.m_wAdXpCapsuleCount, E::AdXpCapsuleTime, E::AdXpCapsuleNowDate, E::AdXpCapsuleCount};
    case eAdCoolDown::CoinCapsule:
      return {&ad.m_wAdCoinCapsuleTime, nullptr, end.m_wAdCoinCapsuleEndTimestamp, k.m_szAdCoinCapsuleNowDate,
              ad.m_wAdCoinCapsuleCount, E::AdCoinCapsuleTime, E::AdCoinCapsuleNowDate, E::AdCoinCapsuleCount};
    // Mcoin leaves the switch and uses the return below, which also gives the function a result
    // for a value outside the enum.
    case eAdCoolDown::Mcoin:
      break;
  }
  return {&ad.m_wAdMcoinTime, nullptr, end.m_wAdMcoinEndTimestamp, k.m_szAdMcoinNowDate, ad.m_wAdMcoinCount,
          E::AdMcoinTime, E::AdMcoinNowDate, E::AdMcoinCount};
}

std::uint32_t PlayerTimers::GetAdTime(eAdCoolDown kind) const {
  const AdSlot slot = Slot(kind);
  return slot.seconds32 ? *slot.seconds32 : *slot.seconds16;
}

// The kind decides the range: 70000 seconds is kept for Needle, while for Coin it is held at 65535
// instead of wrapping to 4464.
void PlayerTimers::SetAdTime(eAdCoolDown kind, std::uint32_t seconds) {
  const AdSlot slot = Slot(kind);
  if (slot.seconds32) {
    *slot.seconds32 = seconds;
  } else {
    // A span past 16 bits stays long, never wraps short.
    *slot.seconds16 = static_cast<std::uint16_t>(std::min<std::uint32_t>(seconds, 0xFFFF));
  }
}

// The AdSlot is a temporary, but its reference leads to the bundle field, so the returned
// reference outlives this call. It shows later changes to that field.
const DateTime& PlayerTimers::GetAdEndTimestamp(eAdCoolDown kind) const { return Slot(kind).endTime; }
void PlayerTimers::SetAdEndTimestamp(eAdCoolDown kind, const DateTime& endTime) { Slot(kind).endTime = endTime; }
void PlayerTimers::SaveAdTime(eAdCoolDown kind) { Save(Slot(kind).timeEntry); }

std::uint32_t PlayerTimers::LoadAdTime(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  // Only the end time is put into memory here; the seconds below are returned, and LoadAdCoolDowns
  // passes them to SetAdTime.
  LoadEndTime(slot.timeEntry);
  // The type asked for must match the width of the field behind the entry.
  if (slot.seconds32) return Read<std::uint32_t>(slot.timeEntry);
  return Read<std::uint16_t>(slot.timeEntry);
}

const std::string& PlayerTimers::GetAdNowDate(eAdCoolDown kind) const { return Slot(kind).date; }
void PlayerTimers::SetAdNowDate(eAdCoolDown kind, const std::string& text) { Slot(kind).date = text; }
void PlayerTimers::SaveAdNowDate(eAdCoolDown kind) { Save(Slot(kind).dateEntry); }
std::string PlayerTimers::LoadAdNowDate(eAdCoolDown kind) const { return Read<std::string>(Slot(kind).dateEntry); }
std::uint32_t PlayerTimers::GetAdCount(eAdCoolDown kind) const { return Slot(kind).count; }
void PlayerTimers::SetAdCount(eAdCoolDown kind, std::uint32_t count) { Slot(kind).count = count; }
void PlayerTimers::SaveAdCount(eAdCoolDown kind) { Save(Slot(kind).countEntry); }

std::uint32_t PlayerTimers::LoadAdCount(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  Load(slot.countEntry);
  // count is a reference to the field Load has just filled, so this is the fresh value; a copy
  // taken in Slot would still hold the old one.
  return slot.count;
}

void PlayerTimers::SaveFreeCoinTime() { Save(ePlayerEntry::FreeCoinTime); }
// Same contract as LoadAdTime: the end time is restored into memory and the seconds are left for
// the caller to assign.
std::uint16_t PlayerTimers::LoadFreeCoinTime() {
  LoadEndTime(ePlayerEntry::FreeCoinTime);
  return Read<std::uint16_t>(ePlayerEntry::FreeCoinTime);
}
void PlayerTimers::SaveNowDate() { Save(ePlayerEntry::NowDate); }
std::string PlayerTimers::LoadNowDate() const { return Read<std::string>(ePlayerEntry::NowDate); }
void PlayerTimers::SaveFreeCoinNowDate() { Save(ePlayerEntry::FreeCoinNowDate); }
std::string PlayerTimers::LoadFreeCoinNowDate() const { return Read<std::string>(ePlayerEntry::FreeCoinNowDate); }

// The push offers below repeat the free-coin pattern, each with its own entry; LoadOffers assigns
// the returned seconds.
void PlayerTimers::SaveBonusXpPushTime() { Save(ePlayerEntry::BonusXpPushTime); }
std::uint16_t PlayerTimers::LoadBonusXpPushTime() {
  LoadEndTime(ePlayerEntry::BonusXpPushTime);
  return Read<std::uint16_t>(ePlayerEntry::BonusXpPushTime);
}
void PlayerTimers::SaveBigSaleChancePushTime() { Save(ePlayerEntry::BigSaleChancePushTime); }
std::uint16_t PlayerTimers::LoadBigSaleChancePushTime() {
  LoadEndTime(ePlayerEntry::BigSaleChancePushTime);
  return Read<std::uint16_t>(ePlayerEntry::BigSaleChancePushTime);
}
void PlayerTimers::SaveSecretEventPushTime() { Save(ePlayerEntry::SecretEventPushTime); }
std::uint16_t PlayerTimers::LoadSecretEventPushTime() {
  LoadEndTime(ePlayerEntry::SecretEventPushTime);
  return Read<std::uint16_t>(ePlayerEntry::SecretEventPushTime);
}
void PlayerTimers::SaveBonusXpObtentionTime() { Save(ePlayerEntry::BonusXpObtentionTime); }
std::uint16_t PlayerTimers::LoadBonusXpObtentionTime() {
  LoadEndTime(ePlayerEntry::BonusXpObtentionTime);
  return Read<std::uint16_t>(ePlayerEntry::BonusXpObtentionTime);
}

bool PlayerTimers::AdViewDayIsOver() const {
  // Whole days of stamp minus now below 0: the stamp is a full day or more old.
  const double days = GameInfo().m_wAdViewDay.SecondsSince(DateTime::Now()) / 86400.0;
  // The cast drops the fraction towards zero. A stamp 23 hours old gives -0.96, which becomes 0
  // and is not over; 30 hours gives -1.25, which becomes -1 and is over. A stamp in the future is
  // never over.
  return static_cast<long long>(days) < 0;
}

// Starts a new 24-hour span from this moment, not from midnight. The stamp is written out here,
// the counters are only zeroed in memory; Save_AdViewCount writes them straight after its call.
void PlayerTimers::RestampAdViewDay() {
  GameInfoGroupBundle& info = GameInfo();
  info.m_wAdViewDay = DateTime::Now();
  Save(ePlayerEntry::AdViewDate);
  info.m_wZorviAdsViewCount = 0;
  info.m_wVungleViewCount = 0;
  info.m_wAdColonyViewCount = 0;
}

void PlayerTimers::Save_AdViewCount() {
  // Checked before the saves so that an expired day stores zeros and not the old day's counts.
  if (AdViewDayIsOver()) RestampAdViewDay();
  Save(ePlayerEntry::ZorviAdsViewCount);
  Save(ePlayerEntry::VungleViewCount);
  Save(ePlayerEntry::AdColonyViewCount);
}

void PlayerTimers::Load_AdViewCount() {
  Load(ePlayerEntry::ZorviAdsViewCount);
  Load(ePlayerEntry::VungleViewCount);
  Load(ePlayerEntry::AdColonyViewCount);
  // A stamp text that does not read leaves the stamp in memory as it was.
  Load(ePlayerEntry::AdViewDate);
  // Must follow the loads above: the test needs the stored stamp, and counters loaded after a
  // reset would bring the old counts back.
  if (AdViewDayIsOver()) RestampAdViewDay();
}
