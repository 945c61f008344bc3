#include "model/PlayerNeedles.h"

#include "data/tables/BF_Table.h"
#include "model/NumberText.h"
#include "model/SecureEntry.h"
#include "model/UnbiasedDateTime.h"

namespace {
constexpr int kNeedleChargeRow = 1;  // tbl_time row of the needle recharge
constexpr const char* kEndTimeSuffix = "EndTime";
}  // namespace

void PlayerNeedles::SetNeedle(int _niddle) {
  const int maximum = GetMaxNeedle();
  const bool leavesMaximum = core_.Needle.value() >= maximum && _niddle < maximum;
  core_.Needle.SetValue(_niddle);
  SaveNeedle();
  // While full the period start is stale; the first needle spent starts a whole new period,
  // so the next recharge tick does not refund it at once.
  if (leavesMaximum) {
    Info().m_wNeedleTime = kNeedleCoolTime;
    Bundle().TimeCheatGroup.m_wNeedleEndTimestamp = UnbiasedDateTime::Now();
    SaveNeedleTime();
  }
}

void PlayerNeedles::SaveNeedle() { SecureEntry::SaveInt(Keys().m_szSaveNeedle, core_.Needle.value()); }
int PlayerNeedles::LoadNeedle() const { return SecureEntry::LoadInt(Keys().m_szSaveNeedle, core_.Needle.value()); }

int PlayerNeedles::GetMaxNeedle() const { return core_.Tables().GetTblUser(core_.Level.value()).nMax_Niddle_Amount; }

std::string PlayerNeedles::GetNeedleText() const {
  return std::to_string(core_.Needle.value()) + " / " +
         std::to_string(core_.Tables().GetTblUser(Player().m_level).nMax_Niddle_Amount);
}

void PlayerNeedles::SaveNeedleTime() {
  core_.SaveTimer(Keys().m_szSaveNeedleTime, Info().m_wNeedleTime, Bundle().TimeCheatGroup.m_wNeedleEndTimestamp);
}

std::uint16_t PlayerNeedles::LoadNeedleTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szSaveNeedleTime, Info().m_wNeedleTime, Bundle().TimeCheatGroup.m_wNeedleEndTimestamp));
}

DateTime PlayerNeedles::LoadNeedleChargeTimeStamp() const {
  return core_.ReadTimestamp(Keys().m_szSaveNeedleTime + kEndTimeSuffix, UnbiasedDateTime::Now());
}

float PlayerNeedles::GetNeedleChargeCoolTime() const { return core_.Tables().GetTblTime(kNeedleChargeRow).fCool_Time; }

void PlayerNeedles::SaveNeedleChargeTimeStamp() {
  core_.WriteTimestamp(Keys().m_szSaveNeedleTime + kEndTimeSuffix, Bundle().TimeCheatGroup.m_wNeedleEndTimestamp);
}

void PlayerNeedles::SaveCapsule(const std::string& countKey, std::uint32_t count, const std::string& showKey,
                                bool show) {
  SecureEntry::SaveLong(countKey, count);
  SecureEntry::SaveBool(showKey, show);
}

void PlayerNeedles::LoadCapsule(const std::string& countKey, std::uint32_t& count, const std::string& showKey,
                                bool& show) {
  count = SecureEntry::LoadUIntFromLong(countKey, count);
  show = SecureEntry::LoadBool(showKey, show);
}

void PlayerNeedles::SaveCapsuleItemSTime() {
  SaveCapsule(Keys().m_szSaveCapsuleItemSTime, Player().m_CapsuleItemSTime, Keys().m_szSaveisShowCapsuleItemSTime,
              Player().m_isShowCapsuleItemSTime);
}
void PlayerNeedles::LoadCapsuleItemSTime() {
  LoadCapsule(Keys().m_szSaveCapsuleItemSTime, Player().m_CapsuleItemSTime, Keys().m_szSaveisShowCapsuleItemSTime,
              Player().m_isShowCapsuleItemSTime);
}
void PlayerNeedles::SaveCapsuleItemXP() {
  SaveCapsule(Keys().m_szSaveCapsuleItemXP, Player().m_CapsuleItemXP, Keys().m_szSaveisShowCapsuleItemXP,
              Player().m_isShowCapsuleItemXP);
}
void PlayerNeedles::LoadCapsuleItemXP() {
  LoadCapsule(Keys().m_szSaveCapsuleItemXP, Player().m_CapsuleItemXP, Keys().m_szSaveisShowCapsuleItemXP,
              Player().m_isShowCapsuleItemXP);
}
void PlayerNeedles::SaveCapsuleItemCoin() {
  SaveCapsule(Keys().m_szSaveCapsuleItemCoin, Player().m_CapsuleItemCoin, Keys().m_szSaveisShowCapsuleItemCoin,
              Player().m_isShowCapsuleItemCoin);
}
void PlayerNeedles::LoadCapsuleItemCoin() {
  LoadCapsule(Keys().m_szSaveCapsuleItemCoin, Player().m_CapsuleItemCoin, Keys().m_szSaveisShowCapsuleItemCoin,
              Player().m_isShowCapsuleItemCoin);
}

std::string PlayerNeedles::CapsuleText(float bonus, bool switchedOn) const {
  return NumberText::General(bonus + (switchedOn ? kCapsuleBuffValue : 0.0f)) + "%";
}
std::string PlayerNeedles::GetCapsuleSTimeText() const {
  return CapsuleText(Player().m_wStkTime, Player().m_isShowCapsuleItemSTime);
}
std::string PlayerNeedles::GetCapsuleXPText() const {
  return CapsuleText(Player().m_wXpBonus, Player().m_isShowCapsuleItemXP);
}
std::string PlayerNeedles::GetCapsuleCoinText() const {
  return CapsuleText(Player().m_wCoinBonus, Player().m_isShowCapsuleItemCoin);
}
