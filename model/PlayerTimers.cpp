#include "model/PlayerTimers.h"

#include "model/SecureEntry.h"

struct PlayerTimers::AdSlot {
  std::uint16_t* seconds16;  // the needle kind keeps 32 bits instead
  std::uint32_t* seconds32;
  DateTime& endTime;
  const std::string& key;
  std::string& date;
  const std::string& dateKey;
  std::uint32_t& count;
  const std::string& countKey;
};

PlayerTimers::AdSlot PlayerTimers::Slot(eAdCoolDown kind) const {
  AdGroupBundle& ad = Ads();
  TimeCheatGroupBundle& end = EndTimes();
  SaveDataGroupBundle& k = Keys();
  switch (kind) {
    case eAdCoolDown::Coin:
      return {&ad.m_wAdCoinTime, nullptr, end.m_wAdCoinEndTimestamp, k.m_szSaveAdCoinTime, k.m_szAdCoinNowDate,
              k.m_szSaveAdCoinNowDate, ad.m_wAdCoinCount, k.m_szSaveisAdCoinCount};
    case eAdCoolDown::Needle:
      return {nullptr, &ad.m_wAdNeedleTime, end.m_wAdNeedleEndTimestamp, k.m_szSaveAdNeedleTime,
              k.m_szAdNeedleNowDate, k.m_szSaveAdNeedleNowDate, ad.m_wAdNeedleCount, k.m_szSaveisAdNeedleCount};
    case eAdCoolDown::Feed:
      return {&ad.m_wAdFeedTime, nullptr, end.m_wAdFeedEndTimestamp, k.m_szSaveAdFeedTime, k.m_szAdFeedNowDate,
              k.m_szSaveAdFeedNowDate, ad.m_wAdFeedCount, k.m_szSaveisAdFeedCount};
    case eAdCoolDown::StimeCapsule:
      return {&ad.m_wAdStimeCapsuleTime, nullptr, end.m_wAdStimeCapsuleEndTimestamp, k.m_szSaveAdStimeCapsuleTime,
              k.m_szAdStimeCapsuleNowDate, k.m_szSaveAdStimeCapsuleNowDate, ad.m_wAdStimeCapsuleCount,
              k.m_szSaveisAdStimeCapsuleCount};
    case eAdCoolDown::XpCapsule:
      return {&ad.m_wAdXpCapsuleTime, nullptr, end.m_wAdXpCapsuleEndTimestamp, k.m_szSaveAdXpCapsuleTime,
              k.m_szAdXpCapsuleNowDate, k.m_szSaveAdXpCapsuleNowDate, ad.m_wAdXpCapsuleCount,
              k.m_szSaveisAdXpCapsuleCount};
    case eAdCoolDown::CoinCapsule:
      return {&ad.m_wAdCoinCapsuleTime, nullptr, end.m_wAdCoinCapsuleEndTimestamp, k.m_szSaveAdCoinCapsuleTime,
              k.m_szAdCoinCapsuleNowDate, k.m_szSaveAdCoinCapsuleNowDate, ad.m_wAdCoinCapsuleCount,
              k.m_szSaveisAdCoinCapsuleCount};
    case eAdCoolDown::Mcoin:
      break;
  }
  return {&ad.m_wAdMcoinTime, nullptr, end.m_wAdMcoinEndTimestamp, k.m_szSaveAdMcoinTime, k.m_szAdMcoinNowDate,
          k.m_szSaveAdMcoinNowDate, ad.m_wAdMcoinCount, k.m_szSaveisAdMcoinCount};
}

std::uint32_t PlayerTimers::GetAdTime(eAdCoolDown kind) const {
  const AdSlot slot = Slot(kind);
  return slot.seconds32 ? *slot.seconds32 : *slot.seconds16;
}

void PlayerTimers::SetAdTime(eAdCoolDown kind, std::uint32_t seconds) {
  const AdSlot slot = Slot(kind);
  if (slot.seconds32) {
    *slot.seconds32 = seconds;
  } else {
    *slot.seconds16 = static_cast<std::uint16_t>(seconds);
  }
}

const DateTime& PlayerTimers::GetAdEndTimestamp(eAdCoolDown kind) const { return Slot(kind).endTime; }
void PlayerTimers::SetAdEndTimestamp(eAdCoolDown kind, const DateTime& endTime) { Slot(kind).endTime = endTime; }

void PlayerTimers::SaveAdTime(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  if (slot.seconds32) {
    core_.SaveLongTimer(slot.key, *slot.seconds32, slot.endTime);
  } else {
    core_.SaveTimer(slot.key, *slot.seconds16, slot.endTime);
  }
}

std::uint32_t PlayerTimers::LoadAdTime(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  if (slot.seconds32) return static_cast<std::uint32_t>(core_.LoadLongTimer(slot.key, *slot.seconds32, slot.endTime));
  return static_cast<std::uint16_t>(core_.LoadTimer(slot.key, *slot.seconds16, slot.endTime));
}

const std::string& PlayerTimers::GetAdNowDate(eAdCoolDown kind) const { return Slot(kind).date; }
void PlayerTimers::SetAdNowDate(eAdCoolDown kind, const std::string& text) { Slot(kind).date = text; }
void PlayerTimers::SaveAdNowDate(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  SecureEntry::SaveText(slot.dateKey, slot.date);
}
std::string PlayerTimers::LoadAdNowDate(eAdCoolDown kind) const {
  const AdSlot slot = Slot(kind);
  return SecureEntry::LoadText(slot.dateKey, slot.date);
}

void PlayerTimers::SaveAdCount(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  SecureEntry::SaveLong(slot.countKey, slot.count);
}
std::uint32_t PlayerTimers::LoadAdCount(eAdCoolDown kind) {
  const AdSlot slot = Slot(kind);
  slot.count = SecureEntry::LoadUIntFromLong(slot.countKey, slot.count);
  return slot.count;
}

void PlayerTimers::SaveFreeCoinTime() {
  core_.SaveTimer(Keys().m_szSaveFreeCoinTime, Ads().m_wFreeCoinTime, EndTimes().m_fFreeCoinEndTimestamp);
}
std::uint16_t PlayerTimers::LoadFreeCoinTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szSaveFreeCoinTime, Ads().m_wFreeCoinTime, EndTimes().m_fFreeCoinEndTimestamp));
}
void PlayerTimers::SaveNowDate() { SecureEntry::SaveText(Keys().m_szSaveNowDate, Keys().m_szNowDate); }
std::string PlayerTimers::LoadNowDate() const { return SecureEntry::LoadText(Keys().m_szSaveNowDate, Keys().m_szNowDate); }
void PlayerTimers::SaveFreeCoinNowDate() {
  SecureEntry::SaveText(Keys().m_szSaveFreeCoinNowDate, Keys().m_szFreeCoinNowDate);
}
std::string PlayerTimers::LoadFreeCoinNowDate() const {
  return SecureEntry::LoadText(Keys().m_szSaveFreeCoinNowDate, Keys().m_szFreeCoinNowDate);
}

void PlayerTimers::SaveBonusXpPushTime() {
  core_.SaveTimer(Keys().m_szSaveBonusXpPushTime, GameInfo().BonusXpPushTime, GameInfo().BonusXpPushEndTime);
}
std::uint16_t PlayerTimers::LoadBonusXpPushTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szSaveBonusXpPushTime, GameInfo().BonusXpPushTime, GameInfo().BonusXpPushEndTime));
}
void PlayerTimers::SaveBigSaleChancePushTime() {
  core_.SaveTimer(Keys().m_szSaveBigSaleChancePushTime, GameInfo().BigSaleChancePushTime,
                  GameInfo().BigSaleChancePushEndTime);
}
std::uint16_t PlayerTimers::LoadBigSaleChancePushTime() {
  return static_cast<std::uint16_t>(core_.LoadTimer(Keys().m_szSaveBigSaleChancePushTime,
                                                    GameInfo().BigSaleChancePushTime,
                                                    GameInfo().BigSaleChancePushEndTime));
}
void PlayerTimers::SaveSecretEventPushTime() {
  core_.SaveTimer(GameInfo().m_szSaveSecretEventPushTime, GameInfo().SecretEventPushTime,
                  GameInfo().SecretEventPushEndTime);
}
std::uint16_t PlayerTimers::LoadSecretEventPushTime() {
  return static_cast<std::uint16_t>(core_.LoadTimer(GameInfo().m_szSaveSecretEventPushTime,
                                                    GameInfo().SecretEventPushTime, GameInfo().SecretEventPushEndTime));
}
void PlayerTimers::SaveBonusXpObtentionTime() {
  core_.SaveTimer(Keys().m_szSaveBonusXpObtentionTime, GameInfo().BonusXpObtentionTime,
                  GameInfo().BonusXpObtentionEndTime);
}
std::uint16_t PlayerTimers::LoadBonusXpObtentionTime() {
  return static_cast<std::uint16_t>(core_.LoadTimer(Keys().m_szSaveBonusXpObtentionTime,
                                                    GameInfo().BonusXpObtentionTime,
                                                    GameInfo().BonusXpObtentionEndTime));
}

bool PlayerTimers::AdViewDayIsOver() const {
  // Whole days of stamp minus now below 0: the stamp is a full day or more old.
  const double days = GameInfo().m_wAdViewDay.SecondsSince(DateTime::Now()) / 86400.0;
  return static_cast<long long>(days) < 0;
}

void PlayerTimers::RestampAdViewDay() {
  GameInfoGroupBundle& info = GameInfo();
  info.m_wAdViewDay = DateTime::Now();
  SecureEntry::SaveText(info.m_szSaveAdViewDate, info.m_wAdViewDay.ToText());
  info.m_wZorviAdsViewCount = 0;
  info.m_wVungleViewCount = 0;
  info.m_wAdColonyViewCount = 0;
}

void PlayerTimers::Save_AdViewCount() {
  if (AdViewDayIsOver()) RestampAdViewDay();
  const GameInfoGroupBundle& info = GameInfo();
  SecureEntry::SaveInt(info.m_szSaveZorviAdsViewCount, info.m_wZorviAdsViewCount);
  SecureEntry::SaveInt(info.m_szSaveVungleViewCount, info.m_wVungleViewCount);
  SecureEntry::SaveInt(info.m_szSaveAdColonyViewCount, info.m_wAdColonyViewCount);
}

void PlayerTimers::Load_AdViewCount() {
  GameInfoGroupBundle& info = GameInfo();
  info.m_wZorviAdsViewCount = SecureEntry::LoadUShort(info.m_szSaveZorviAdsViewCount, info.m_wZorviAdsViewCount);
  info.m_wVungleViewCount = SecureEntry::LoadUShort(info.m_szSaveVungleViewCount, info.m_wVungleViewCount);
  info.m_wAdColonyViewCount = SecureEntry::LoadUShort(info.m_szSaveAdColonyViewCount, info.m_wAdColonyViewCount);
  const std::string text = SecureEntry::LoadText(info.m_szSaveAdViewDate, info.m_wAdViewDay.ToText());
  // A stamp that does not read keeps the one in memory.
  if (auto day = DateTime::ParseText(text)) info.m_wAdViewDay = *day;
  if (AdViewDayIsOver()) RestampAdViewDay();
}
