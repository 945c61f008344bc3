/*
 * Moves the popup, reward, offer and push counters between the player model and their stored
 * entries, one ePlayerEntry key per pair of methods. A Save method passes on just the key, so the
 * value has to be in the model before the call. A Load method returns what Read yields for the
 * same key and assigns no model field itself, so a caller that wants memory to follow must set it
 * from the result. Both halves of a pair have to name the same key, or a value is written under
 * one entry and looked up under another.
 */
#include "model/PlayerCounters.h"

void PlayerCounters::SaveNoticePopupCount() { Save(ePlayerEntry::NoticePopupCount); }
// The type given to Read is also the return type; change the two together, or the value is
// converted on its way out.
int PlayerCounters::LoadNoticePopupCount() const { return Read<int>(ePlayerEntry::NoticePopupCount); }
void PlayerCounters::SaveBannerNoticePopupCount() { Save(ePlayerEntry::BannerNoticePopupCount); }
int PlayerCounters::LoadBannerNoticePopupCount() const { return Read<int>(ePlayerEntry::BannerNoticePopupCount); }

// Count and date are two entries with a save each, so a change to both needs both calls.
void PlayerCounters::SavePackagePopupCount() { Save(ePlayerEntry::PackagePopupCount); }
std::uint16_t PlayerCounters::LoadPackagePopupCount() const { return Read<std::uint16_t>(ePlayerEntry::PackagePopupCount); }
void PlayerCounters::SavePackagePopupDate() { Save(ePlayerEntry::PackagePopupDate); }
std::string PlayerCounters::LoadPackagePopupDate() const { return Read<std::string>(ePlayerEntry::PackagePopupDate); }

// Clicks, gets and fish have an entry each, so a step that changes two of them needs two saves.
void PlayerCounters::SaveRewardClickNum() { Save(ePlayerEntry::RewardClickNum); }
int PlayerCounters::LoadRewardClickNum() const { return Read<int>(ePlayerEntry::RewardClickNum); }
void PlayerCounters::SaveRewardGetNum() { Save(ePlayerEntry::RewardGetNum); }
int PlayerCounters::LoadRewardGetNum() const { return Read<int>(ePlayerEntry::RewardGetNum); }
void PlayerCounters::SaveRewardFishCount() { Save(ePlayerEntry::RewardFishCount); }
std::uint16_t PlayerCounters::LoadRewardFishCount() const { return Read<std::uint16_t>(ePlayerEntry::RewardFishCount); }

void PlayerCounters::SaveOneChanceOpenCount() { Save(ePlayerEntry::OneChanceOpenCount); }
std::uint16_t PlayerCounters::LoadOneChanceOpenCount() const {
  return Read<std::uint16_t>(ePlayerEntry::OneChanceOpenCount);
}
void PlayerCounters::SaveOneChanceOpenLevel() { Save(ePlayerEntry::OneChanceOpenLevel); }
std::uint16_t PlayerCounters::LoadOneChanceOpenLevel() const {
  return Read<std::uint16_t>(ePlayerEntry::OneChanceOpenLevel);
}
void PlayerCounters::SaveHotItemAmount() { Save(ePlayerEntry::HotItemAmount); }
int PlayerCounters::LoadHotItemAmount() const { return Read<int>(ePlayerEntry::HotItemAmount); }
void PlayerCounters::SaveInAppBuy() { Save(ePlayerEntry::InAppBuy); }
std::uint16_t PlayerCounters::LoadInAppBuy() const { return Read<std::uint16_t>(ePlayerEntry::InAppBuy); }

// The marks come back as 16-bit numbers rather than bool, so values other than 0 and 1 reach the
// caller unchanged.
void PlayerCounters::SaveNewPushCheck() { Save(ePlayerEntry::NewPushCheck); }
std::uint16_t PlayerCounters::LoadNewPushCheck() const { return Read<std::uint16_t>(ePlayerEntry::NewPushCheck); }
void PlayerCounters::SaveNewPushSecretCheck() { Save(ePlayerEntry::NewPushSecretCheck); }
std::uint16_t PlayerCounters::LoadNewPushSecretCheck() const {
  return Read<std::uint16_t>(ePlayerEntry::NewPushSecretCheck);
}
void PlayerCounters::SaveNewPushBigSaleCheck() { Save(ePlayerEntry::NewPushBigSaleCheck); }
std::uint16_t PlayerCounters::LoadNewPushBigSaleCheck() const {
  return Read<std::uint16_t>(ePlayerEntry::NewPushBigSaleCheck);
}
void PlayerCounters::SaveNeedleCountSend() { Save(ePlayerEntry::NeedleCountSend); }
std::uint16_t PlayerCounters::LoadNeedleCountSend() const { return Read<std::uint16_t>(ePlayerEntry::NeedleCountSend); }
void PlayerCounters::SaveBigSaleChance() { Save(ePlayerEntry::BigSaleChance); }
std::uint16_t PlayerCounters::LoadBigSaleChance() const { return Read<std::uint16_t>(ePlayerEntry::BigSaleChance); }
void PlayerCounters::SaveSecretEvent() { Save(ePlayerEntry::SecretEvent); }
std::uint16_t PlayerCounters::LoadSecretEvent() const { return Read<std::uint16_t>(ePlayerEntry::SecretEvent); }
void PlayerCounters::SaveBonusXpObtention() { Save(ePlayerEntry::BonusXpObtention); }
std::uint16_t PlayerCounters::LoadBonusXpObtention() const { return Read<std::uint16_t>(ePlayerEntry::BonusXpObtention); }
