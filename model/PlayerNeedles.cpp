/*
 * Keeps the needle count and its recharge clock in step, and saves, loads and prints the needles
 * and capsules. A needle change goes through the core's reactive value, which copies it into the
 * bundle, and the save then writes the bundle's field. Dropping below the level's maximum also
 * restarts the clock.
 */
#include "model/PlayerNeedles.h"

#include "data/tables/BF_Table.h"
#include "model/NumberText.h"
#include "model/UnbiasedDateTime.h"

namespace {
constexpr int kNeedleChargeRow = 1;  // tbl_time row of the needle recharge
}  // namespace

void PlayerNeedles::SetNeedle(int _niddle) {
  const int maximum = GetMaxNeedle();
  // Must be worked out before SetValue replaces the old count. With a maximum of 10, going from 10
  // to 9 or 12 to 8 restarts the clock; 12 to 10 or 9 to 8 does not.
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

void PlayerNeedles::SaveNeedle() { Save(ePlayerEntry::Needle); }
int PlayerNeedles::LoadNeedle() const { return Read<int>(ePlayerEntry::Needle); }

int PlayerNeedles::GetMaxNeedle() const { return core_.Tables().GetTblUser(core_.Level.value()).nMax_Niddle_Amount; }

std::string PlayerNeedles::GetNeedleText() const {
  return std::to_string(core_.Needle.value()) + " / " +
         std::to_string(core_.Tables().GetTblUser(Player().m_level).nMax_Niddle_Amount);
}

void PlayerNeedles::SaveNeedleTime() { Save(ePlayerEntry::NeedleTime); }

// The end time goes into memory, but the seconds are only returned; the caller has to pass them to
// SetNeedleTime to keep them.
std::uint16_t PlayerNeedles::LoadNeedleTime() {
  LoadEndTime(ePlayerEntry::NeedleTime);
  return Read<std::uint16_t>(ePlayerEntry::NeedleTime);
}

DateTime PlayerNeedles::LoadNeedleChargeTimeStamp() const {
  return std::get<DateTime>(PersistedEntries::Get(ePlayerEntry::NeedleTime).EndTime()->Read(Bundle()));
}

// SetNeedle uses the constant kNeedleCoolTime for a new period, so a change to this table row does
// not reach it.
float PlayerNeedles::GetNeedleChargeCoolTime() const { return core_.Tables().GetTblTime(kNeedleChargeRow).fCool_Time; }

void PlayerNeedles::SaveNeedleChargeTimeStamp() {
  PersistedEntries::Get(ePlayerEntry::NeedleTime).EndTime()->Save(Bundle());
}

void PlayerNeedles::SaveCapsuleItemSTime() {
  Save(ePlayerEntry::CapsuleItemSTime);
  Save(ePlayerEntry::ShowCapsuleItemSTime);
}
void PlayerNeedles::LoadCapsuleItemSTime() {
  Load(ePlayerEntry::CapsuleItemSTime);
  Load(ePlayerEntry::ShowCapsuleItemSTime);
}
void PlayerNeedles::SaveCapsuleItemXP() {
  Save(ePlayerEntry::CapsuleItemXP);
  Save(ePlayerEntry::ShowCapsuleItemXP);
}
void PlayerNeedles::LoadCapsuleItemXP() {
  Load(ePlayerEntry::CapsuleItemXP);
  Load(ePlayerEntry::ShowCapsuleItemXP);
}
void PlayerNeedles::SaveCapsuleItemCoin() {
  Save(ePlayerEntry::CapsuleItemCoin);
  Save(ePlayerEntry::ShowCapsuleItemCoin);
}
void PlayerNeedles::LoadCapsuleItemCoin() {
  Load(ePlayerEntry::CapsuleItemCoin);
  Load(ePlayerEntry::ShowCapsuleItemCoin);
}

// A stored bonus of 5 counts as 25 while switched on and as 5 otherwise; the callers pass the Show
// flag, not the Apply one.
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
