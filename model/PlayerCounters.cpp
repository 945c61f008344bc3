#include "model/PlayerCounters.h"

#include "model/SecureEntry.h"

void PlayerCounters::SaveFlag(const std::string& key, bool value) { SecureEntry::SaveBool(key, value); }
bool PlayerCounters::LoadFlag(const std::string& key, bool current) { return SecureEntry::LoadBool(key, current); }

void PlayerCounters::SaveNoticePopupCount() {
  SecureEntry::SaveInt(System().m_szNoticePopupCount, System().m_NoticePopupCount);
}
int PlayerCounters::LoadNoticePopupCount() const {
  return SecureEntry::LoadInt(System().m_szNoticePopupCount, System().m_NoticePopupCount);
}
void PlayerCounters::SaveBannerNoticePopupCount() {
  SecureEntry::SaveInt(System().m_szBannerNoticePopupCount, System().m_BannerNoticePopupCount);
}
int PlayerCounters::LoadBannerNoticePopupCount() const {
  return SecureEntry::LoadInt(System().m_szBannerNoticePopupCount, System().m_BannerNoticePopupCount);
}

void PlayerCounters::SavePackagePopupCount() {
  SecureEntry::SaveInt(Keys().m_szSavePackagePopupCount, GameInfo().PackagePopupCount);
}
std::uint16_t PlayerCounters::LoadPackagePopupCount() const {
  return SecureEntry::LoadUShort(Keys().m_szSavePackagePopupCount, GameInfo().PackagePopupCount);
}
void PlayerCounters::SavePackagePopupDate() {
  SecureEntry::SaveText(Keys().m_szSavePackagePopupDate, GameInfo().PackagePopupDate);
}
std::string PlayerCounters::LoadPackagePopupDate() const {
  return SecureEntry::LoadText(Keys().m_szSavePackagePopupDate, GameInfo().PackagePopupDate);
}

void PlayerCounters::SaveRewardClickNum() { SecureEntry::SaveInt(Keys().m_szRewardClickNum, System().m_rewardClickNum); }
int PlayerCounters::LoadRewardClickNum() const {
  return SecureEntry::LoadInt(Keys().m_szRewardClickNum, System().m_rewardClickNum);
}
void PlayerCounters::SaveRewardGetNum() { SecureEntry::SaveInt(Keys().m_szRewardGetNum, System().m_rewardGetNum); }
int PlayerCounters::LoadRewardGetNum() const { return SecureEntry::LoadInt(Keys().m_szRewardGetNum, System().m_rewardGetNum); }

void PlayerCounters::SaveRewardFishCount() {
  SecureEntry::SaveInt(Keys().m_szSaveRewardFishCount, Info().m_wRewardFishCount);
}
std::uint16_t PlayerCounters::LoadRewardFishCount() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveRewardFishCount, Info().m_wRewardFishCount);
}

void PlayerCounters::SaveOneChanceOpenCount() {
  SecureEntry::SaveInt(Keys().m_szSaveOneChanceOpenCount, GameInfo().OneChanceOpenCount);
}
std::uint16_t PlayerCounters::LoadOneChanceOpenCount() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveOneChanceOpenCount, GameInfo().OneChanceOpenCount);
}
void PlayerCounters::SaveOneChanceOpenLevel() {
  SecureEntry::SaveInt(Keys().m_szSaveOneChanceOpenLevel, GameInfo().OneChanceOpenLevel);
}
std::uint16_t PlayerCounters::LoadOneChanceOpenLevel() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveOneChanceOpenLevel, GameInfo().OneChanceOpenLevel);
}
void PlayerCounters::SaveHotItemAmount() {
  SecureEntry::SaveInt(GameInfo().m_szHotItemPurchaseAmount, GameInfo().m_dwHotItemPurchaseAmount);
}
int PlayerCounters::LoadHotItemAmount() const {
  return SecureEntry::LoadInt(GameInfo().m_szHotItemPurchaseAmount, GameInfo().m_dwHotItemPurchaseAmount);
}
void PlayerCounters::SaveInAppBuy() { SecureEntry::SaveInt(GameInfo().InAppBuyKey, GameInfo().InAppBuy); }
std::uint16_t PlayerCounters::LoadInAppBuy() const {
  return SecureEntry::LoadUShort(GameInfo().InAppBuyKey, GameInfo().InAppBuy);
}

void PlayerCounters::SaveNewPushCheck() { SecureEntry::SaveInt(GameInfo().m_szSaveNewPushCheck, GameInfo().NewPushCheck); }
std::uint16_t PlayerCounters::LoadNewPushCheck() const {
  return SecureEntry::LoadUShort(GameInfo().m_szSaveNewPushCheck, GameInfo().NewPushCheck);
}
void PlayerCounters::SaveNewPushSecretCheck() {
  SecureEntry::SaveInt(GameInfo().m_szSaveNewPushSecretCheck, GameInfo().NewPushSecretCheck);
}
std::uint16_t PlayerCounters::LoadNewPushSecretCheck() const {
  return SecureEntry::LoadUShort(GameInfo().m_szSaveNewPushSecretCheck, GameInfo().NewPushSecretCheck);
}
void PlayerCounters::SaveNewPushBigSaleCheck() {
  SecureEntry::SaveInt(GameInfo().m_szSaveNewPushBigSaleCheck, GameInfo().NewPushBigSaleCheck);
}
std::uint16_t PlayerCounters::LoadNewPushBigSaleCheck() const {
  return SecureEntry::LoadUShort(GameInfo().m_szSaveNewPushBigSaleCheck, GameInfo().NewPushBigSaleCheck);
}
void PlayerCounters::SaveNeedleCountSend() {
  SecureEntry::SaveInt(GameInfo().NeedleCountSendKey, GameInfo().NeedleCountSend);
}
std::uint16_t PlayerCounters::LoadNeedleCountSend() const {
  return SecureEntry::LoadUShort(GameInfo().NeedleCountSendKey, GameInfo().NeedleCountSend);
}
void PlayerCounters::SaveBigSaleChance() { SecureEntry::SaveInt(GameInfo().BigSaleChanceKey, GameInfo().BigSaleChance); }
std::uint16_t PlayerCounters::LoadBigSaleChance() const {
  return SecureEntry::LoadUShort(GameInfo().BigSaleChanceKey, GameInfo().BigSaleChance);
}
void PlayerCounters::SaveSecretEvent() { SecureEntry::SaveInt(GameInfo().SecretEventKey, GameInfo().SecretEvent); }
std::uint16_t PlayerCounters::LoadSecretEvent() const {
  return SecureEntry::LoadUShort(GameInfo().SecretEventKey, GameInfo().SecretEvent);
}
void PlayerCounters::SaveBonusXpObtention() {
  SecureEntry::SaveInt(Keys().m_szSaveBonusXpObtention, GameInfo().BonusXpObtention);
}
std::uint16_t PlayerCounters::LoadBonusXpObtention() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveBonusXpObtention, GameInfo().BonusXpObtention);
}
