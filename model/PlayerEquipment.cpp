#include "model/PlayerEquipment.h"

#include <algorithm>
#include <stdexcept>

#include "data/bundle/AquariumBuff.h"
#include "data/bundle/SpecialBuff.h"
#include "data/bundle/TreasureBuff.h"
#include "data/bundle/eAbility.h"
#include "data/tables/BF_Table.h"
#include "model/Narrow.h"
#include "model/NumberText.h"
#include "model/PlayerModelHooks.h"
#include "model/SecureEntry.h"

namespace {

constexpr float kTreasureRodWeight = 100;
constexpr float kTreasureReelWeight = 10;
constexpr float kTreasureLureWeight = 15;
constexpr float kTreasureLineWeight = 50;
constexpr float kLureEffectStrike = 50;
constexpr float kYardsPerMetre = 1.093613f;

// A buff array from a save may be short; a missing entry counts as no buff.
template <class T, class Index>
float At(const std::vector<T>& values, Index index) {
  const auto i = static_cast<std::size_t>(index);
  return i < values.size() ? static_cast<float>(values[i]) : 0.0f;
}

}  // namespace

std::size_t PlayerEquipment::Slot(int num) {
  if (num < 0 || num >= kSmeltingSlots) {
    throw std::out_of_range("smelting slot " + std::to_string(num) + " is outside 0 to 2");
  }
  return static_cast<std::size_t>(num);
}

float PlayerEquipment::AbilitySum(eAbility kind) const {
  const SmeltingGroupBundle& s = Smelting();
  const int wanted = static_cast<int>(kind);
  float sum = 0;
  for (std::size_t slot = 0; slot < kSmeltingSlots; ++slot) {
    const std::vector<int>* kinds[] = {&s.m_wRodAbility, &s.m_wRealAbility, &s.m_wLureAbility, &s.m_wLineAbility};
    const std::vector<float>* values[] = {&s.m_wRodAbilityValue, &s.m_wRealAbilityValue, &s.m_wLureAbilityValue,
                                          &s.m_wLineAbilityValue};
    for (int item = 0; item < 4; ++item) {
      if (slot < kinds[item]->size() && (*kinds[item])[slot] == wanted) sum += At(*values[item], slot);
    }
  }
  return sum;
}

void PlayerEquipment::LoadStats() {
  const BF_Table& tables = core_.Tables();
  const std::vector<std::uint16_t>& aqua = Bundle().AquaGroup.m_AquariumBuff;
  PlayerGroupBundle& p = Player();
  const int aquaRod = static_cast<int>(At(aqua, AquariumBuff::Rod));
  const int aquaLine = static_cast<int>(At(aqua, AquariumBuff::Line));
  p.m_rodDamage = static_cast<std::uint16_t>(tables.GetTblItem(p.m_wRod).wData1 + aquaRod);
  p.m_rollingReelSpeed = Narrow::Low16(tables.GetTblItem(p.m_wReel).wData2 + At(aqua, AquariumBuff::Reel));
  p.m_strikingDamage = Narrow::Low16(tables.GetTblItem(p.m_wLure).wData3 + At(aqua, AquariumBuff::Lure));
  p.m_lineLength = static_cast<std::uint16_t>(tables.GetTblItem(p.m_wLine).wData4 + aquaLine);
  p.m_fishBlock = static_cast<std::uint16_t>(tables.GetTblItem(p.m_wBoat).wData5);

  SmeltingGroupBundle& s = Smelting();
  s.m_wUAtk = AbilitySum(eAbility::Atk);
  SaveUAtk();
  s.m_wURealSpeed = AbilitySum(eAbility::RealSpeed);
  SaveURealSpeed();
  s.m_wUStkDmg = AbilitySum(eAbility::StkDmg);
  SaveUStkDmg();
  s.m_wULine = AbilitySum(eAbility::Line);
  SaveULine();
  s.m_wUEscape = AbilitySum(eAbility::NoEscape);
  SaveUEscape();
  p.m_wCoinBonus = AbilitySum(eAbility::Coin);
  SaveCoinBonus();
  p.m_wXpBonus = AbilitySum(eAbility::Xp);
  SaveXpBonus();
  p.m_wStkTime = AbilitySum(eAbility::StkTime);
  SaveStkTimeBonus();
}

float PlayerEquipment::GetAttackSpeed() {
  PlayerGroupBundle& p = Player();
  const std::vector<std::uint16_t>& aqua = Bundle().AquaGroup.m_AquariumBuff;
  float x = p.m_rollingReelSpeed + Smelting().m_wURealSpeed;
  // The aquarium's reel buff does not count in secret mode.
  if (System().m_secretMode) x -= At(aqua, AquariumBuff::Reel);
  const float treasureReel = At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Reel);
  p.m_attackSpeed =
      (1000.0f - (x + static_cast<float>(p.m_ReelSpeedUpConuter) * 0.1f + treasureReel * kTreasureReelWeight)) / 1000.0f;
  return p.m_attackSpeed;
}

float PlayerEquipment::GetAttackBuffValue() const {
  const PlayerGroupBundle& p = Player();
  const float special = p.m_SpecialBuffType == SpecialBuff::Rod ? At(p.m_SpecialBuffItem, 1) : 0.0f;
  return At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Rod) * kTreasureRodWeight +
         static_cast<float>(p.m_PowerUpCounter) * 2.0f + special + Smelting().m_wUAtk;
}

float PlayerEquipment::GetReelSpeedBuffValue() const {
  const PlayerGroupBundle& p = Player();
  const float special = p.m_SpecialBuffType == SpecialBuff::Reel ? At(p.m_SpecialBuffItem, 2) : 0.0f;
  return static_cast<float>(p.m_ReelSpeedUpConuter) * 0.1f +
         At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Reel) * kTreasureReelWeight + special +
         Smelting().m_wURealSpeed;
}

float PlayerEquipment::GetStrikingDamageBuffValue() const {
  const float lure = System().m_wLureEffect ? kLureEffectStrike : 0.0f;
  return lure + Smelting().m_wUStkDmg + static_cast<float>(Player().m_SDamageUpCounter) * 0.2f +
         At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Lure) * kTreasureLureWeight;
}

float PlayerEquipment::GetLineBuffValue() const {
  const PlayerGroupBundle& p = Player();
  const bool lineBuff = !System().m_secretMode && p.m_isSpecialBuff && p.m_SpecialBuffType == SpecialBuff::Line;
  return At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Line) * kTreasureLineWeight +
         static_cast<float>(p.m_LineUpCounter) + (lineBuff ? At(p.m_SpecialBuffItem, 3) : 0.0f) +
         Smelting().m_wULine;
}

bool PlayerEquipment::GetSmeltingOpen() const {
  const PlayerGroupBundle& p = Player();
  return p.m_wRod != 1000 && p.m_wReel != 2000 && p.m_wLure != 3000 && p.m_wLine != 4000;
}

std::string PlayerEquipment::ItemName(int itemId) const {
  const std::string key = "tbl_item_" + std::to_string(core_.Tables().GetTblItem(itemId).index);
  auto& text = core_.Hooks().tableText;
  return text ? text(key) : key;
}

void PlayerEquipment::SaveRod() { SecureEntry::SaveInt(Keys().m_szSaveRod, Player().m_wRod); }
void PlayerEquipment::SaveReel() { SecureEntry::SaveInt(Keys().m_szSaveReel, Player().m_wReel); }
void PlayerEquipment::SaveLure() { SecureEntry::SaveInt(Keys().m_szSaveLure, Player().m_wLure); }
void PlayerEquipment::SaveLine() { SecureEntry::SaveInt(Keys().m_szSaveLine, Player().m_wLine); }
void PlayerEquipment::SaveBoat() { SecureEntry::SaveInt(Keys().m_szSaveBoat, Player().m_wBoat); }
int PlayerEquipment::LoadRod() const { return SecureEntry::LoadInt(Keys().m_szSaveRod, Player().m_wRod); }
int PlayerEquipment::LoadReel() const { return SecureEntry::LoadInt(Keys().m_szSaveReel, Player().m_wReel); }
int PlayerEquipment::LoadLure() const { return SecureEntry::LoadInt(Keys().m_szSaveLure, Player().m_wLure); }
int PlayerEquipment::LoadLine() const { return SecureEntry::LoadInt(Keys().m_szSaveLine, Player().m_wLine); }
int PlayerEquipment::LoadBoat() const { return SecureEntry::LoadInt(Keys().m_szSaveBoat, Player().m_wBoat); }

void PlayerEquipment::SaveItem() {
  SaveRod();
  SaveReel();
  SaveLure();
  SaveLine();
}

void PlayerEquipment::SavePowerUpCounter() {
  SecureEntry::SaveInt(Keys().m_szPowerUpCounter, static_cast<int>(Player().m_PowerUpCounter));
}
void PlayerEquipment::SaveReelSpeedUpCounter() {
  SecureEntry::SaveInt(Keys().m_szReelSpeedUpCounter, static_cast<int>(Player().m_ReelSpeedUpConuter));
}
void PlayerEquipment::SaveSDamageUpCounter() {
  SecureEntry::SaveInt(Keys().m_szSDamageUpCounter, static_cast<int>(Player().m_SDamageUpCounter));
}
void PlayerEquipment::SaveLineUpCounter() {
  SecureEntry::SaveInt(Keys().m_szLineUpCounter, static_cast<int>(Player().m_LineUpCounter));
}
std::uint32_t PlayerEquipment::LoadPowerUpCounter() const {
  return SecureEntry::LoadUInt(Keys().m_szPowerUpCounter, Player().m_PowerUpCounter);
}
std::uint32_t PlayerEquipment::LoadReelSpeedUpCounter() const {
  return SecureEntry::LoadUInt(Keys().m_szReelSpeedUpCounter, Player().m_ReelSpeedUpConuter);
}
std::uint32_t PlayerEquipment::LoadSDamageUpCounter() const {
  return SecureEntry::LoadUInt(Keys().m_szSDamageUpCounter, Player().m_SDamageUpCounter);
}
std::uint32_t PlayerEquipment::LoadLineUpCounter() const {
  return SecureEntry::LoadUInt(Keys().m_szLineUpCounter, Player().m_LineUpCounter);
}

void PlayerEquipment::SaveCoinBonus() { SecureEntry::SaveFloat(Keys().m_szCoinBonus, Player().m_wCoinBonus); }
void PlayerEquipment::SaveXpBonus() { SecureEntry::SaveFloat(Keys().m_szXpBonus, Player().m_wXpBonus); }
void PlayerEquipment::SaveStkTimeBonus() { SecureEntry::SaveFloat(Keys().m_szStkTimeBonus, Player().m_wStkTime); }
float PlayerEquipment::LoadCoinBonus() const { return SecureEntry::LoadFloat(Keys().m_szCoinBonus, Player().m_wCoinBonus); }
float PlayerEquipment::LoadXpBonus() const { return SecureEntry::LoadFloat(Keys().m_szXpBonus, Player().m_wXpBonus); }
float PlayerEquipment::LoadStkTimeBonus() const {
  return SecureEntry::LoadFloat(Keys().m_szStkTimeBonus, Player().m_wStkTime);
}

int PlayerEquipment::SmeltingSlotsInBundle() const {
  const SmeltingGroupBundle& s = Smelting();
  std::size_t slots = kSmeltingSlots;
  for (const auto* keys : {&s.m_szRodLock, &s.m_szRealLock, &s.m_szLureLock, &s.m_szLineLock, &s.m_szRodAbility,
                           &s.m_szRodAbilityValue, &s.m_szRealAbility, &s.m_szRealAbilityValue, &s.m_szLureAbility,
                           &s.m_szLureAbilityValue, &s.m_szLineAbility, &s.m_szLineAbilityValue}) {
    slots = std::min(slots, keys->size());
  }
  return static_cast<int>(slots);
}

namespace {

const std::string& SlotKey(const std::vector<std::string>& keys, std::size_t slot) {
  if (slot >= keys.size()) {
    throw std::logic_error("the player bundle has no key for smelting slot " + std::to_string(slot) +
                           "; it was not made by GenerateNew");
  }
  return keys[slot];
}

bool LoadLockSlot(const std::vector<std::string>& keys, std::vector<bool>& values, std::size_t slot) {
  values.resize(std::max(values.size(), slot + 1));
  values[slot] = SecureEntry::LoadBool(SlotKey(keys, slot), values[slot]);
  return values[slot];
}

int LoadKindSlot(const std::vector<std::string>& keys, std::vector<int>& values, std::size_t slot) {
  values.resize(std::max(values.size(), slot + 1));
  values[slot] = SecureEntry::LoadInt(SlotKey(keys, slot), values[slot]);
  return values[slot];
}

float LoadValueSlot(const std::vector<std::string>& keys, std::vector<float>& values, std::size_t slot) {
  values.resize(std::max(values.size(), slot + 1));
  values[slot] = SecureEntry::LoadFloat(SlotKey(keys, slot), values[slot]);
  return values[slot];
}

void SaveSlot(const std::string& key, bool value) { SecureEntry::SaveBool(key, value); }
void SaveSlot(const std::string& key, int value) { SecureEntry::SaveInt(key, value); }
void SaveSlot(const std::string& key, float value) { SecureEntry::SaveFloat(key, value); }

}  // namespace

template <class T>
void PlayerEquipment::SaveSlots(const std::vector<std::string>& keys, const std::vector<T>& values) {
  for (std::size_t slot = 0; slot < kSmeltingSlots && slot < keys.size() && slot < values.size(); ++slot) {
    SaveSlot(keys[slot], static_cast<T>(values[slot]));
  }
}

bool PlayerEquipment::LoadRodLock(int num) { return LoadLockSlot(Smelting().m_szRodLock, Smelting().m_wRodLock, Slot(num)); }
bool PlayerEquipment::LoadRealLock(int num) {
  return LoadLockSlot(Smelting().m_szRealLock, Smelting().m_wRealLock, Slot(num));
}
bool PlayerEquipment::LoadLureLock(int num) {
  return LoadLockSlot(Smelting().m_szLureLock, Smelting().m_wLureLock, Slot(num));
}
bool PlayerEquipment::LoadLineLock(int num) {
  return LoadLockSlot(Smelting().m_szLineLock, Smelting().m_wLineLock, Slot(num));
}
int PlayerEquipment::LoadRodAbility(int num) {
  return LoadKindSlot(Smelting().m_szRodAbility, Smelting().m_wRodAbility, Slot(num));
}
float PlayerEquipment::LoadRodAbilityValue(int num) {
  return LoadValueSlot(Smelting().m_szRodAbilityValue, Smelting().m_wRodAbilityValue, Slot(num));
}
int PlayerEquipment::LoadRealAbility(int num) {
  return LoadKindSlot(Smelting().m_szRealAbility, Smelting().m_wRealAbility, Slot(num));
}
float PlayerEquipment::LoadRealAbilityValue(int num) {
  return LoadValueSlot(Smelting().m_szRealAbilityValue, Smelting().m_wRealAbilityValue, Slot(num));
}
int PlayerEquipment::LoadLureAbility(int num) {
  return LoadKindSlot(Smelting().m_szLureAbility, Smelting().m_wLureAbility, Slot(num));
}
float PlayerEquipment::LoadLureAbilityValue(int num) {
  return LoadValueSlot(Smelting().m_szLureAbilityValue, Smelting().m_wLureAbilityValue, Slot(num));
}
int PlayerEquipment::LoadLineAbility(int num) {
  return LoadKindSlot(Smelting().m_szLineAbility, Smelting().m_wLineAbility, Slot(num));
}
float PlayerEquipment::LoadLineAbilityValue(int num) {
  return LoadValueSlot(Smelting().m_szLineAbilityValue, Smelting().m_wLineAbilityValue, Slot(num));
}

void PlayerEquipment::SaveRodLock() { SaveSlots(Smelting().m_szRodLock, Smelting().m_wRodLock); }
void PlayerEquipment::SaveRealLock() { SaveSlots(Smelting().m_szRealLock, Smelting().m_wRealLock); }
void PlayerEquipment::SaveLureLock() { SaveSlots(Smelting().m_szLureLock, Smelting().m_wLureLock); }
void PlayerEquipment::SaveLineLock() { SaveSlots(Smelting().m_szLineLock, Smelting().m_wLineLock); }
void PlayerEquipment::SaveRodAbility() { SaveSlots(Smelting().m_szRodAbility, Smelting().m_wRodAbility); }
void PlayerEquipment::SaveRodAbilityValue() { SaveSlots(Smelting().m_szRodAbilityValue, Smelting().m_wRodAbilityValue); }
void PlayerEquipment::SaveRealAbility() { SaveSlots(Smelting().m_szRealAbility, Smelting().m_wRealAbility); }
void PlayerEquipment::SaveRealAbilityValue() {
  SaveSlots(Smelting().m_szRealAbilityValue, Smelting().m_wRealAbilityValue);
}
void PlayerEquipment::SaveLureAbility() { SaveSlots(Smelting().m_szLureAbility, Smelting().m_wLureAbility); }
void PlayerEquipment::SaveLureAbilityValue() {
  SaveSlots(Smelting().m_szLureAbilityValue, Smelting().m_wLureAbilityValue);
}
void PlayerEquipment::SaveLineAbility() { SaveSlots(Smelting().m_szLineAbility, Smelting().m_wLineAbility); }
void PlayerEquipment::SaveLineAbilityValue() {
  SaveSlots(Smelting().m_szLineAbilityValue, Smelting().m_wLineAbilityValue);
}

void PlayerEquipment::SaveUAtk() { SecureEntry::SaveFloat(Smelting().m_szUAtk, Smelting().m_wUAtk); }
void PlayerEquipment::SaveURealSpeed() { SecureEntry::SaveFloat(Smelting().m_szURealSpeed, Smelting().m_wURealSpeed); }
void PlayerEquipment::SaveUStkDmg() { SecureEntry::SaveFloat(Smelting().m_szUStkDmg, Smelting().m_wUStkDmg); }
void PlayerEquipment::SaveULine() { SecureEntry::SaveFloat(Smelting().m_szULine, Smelting().m_wULine); }
void PlayerEquipment::SaveUEscape() { SecureEntry::SaveFloat(Smelting().m_szUEscape, Smelting().m_wUEscape); }
float PlayerEquipment::LoadUAtk() const { return SecureEntry::LoadFloat(Smelting().m_szUAtk, Smelting().m_wUAtk); }
float PlayerEquipment::LoadURealSpeed() const {
  return SecureEntry::LoadFloat(Smelting().m_szURealSpeed, Smelting().m_wURealSpeed);
}
float PlayerEquipment::LoadUStkDmg() const { return SecureEntry::LoadFloat(Smelting().m_szUStkDmg, Smelting().m_wUStkDmg); }
float PlayerEquipment::LoadULine() const { return SecureEntry::LoadFloat(Smelting().m_szULine, Smelting().m_wULine); }
float PlayerEquipment::LoadUEscape() const { return SecureEntry::LoadFloat(Smelting().m_szUEscape, Smelting().m_wUEscape); }

void PlayerEquipment::SaveFlagSmelting() { SecureEntry::SaveInt(Smelting().m_szflagSmelting, Smelting().m_flagSmelting); }
int PlayerEquipment::LoadFlagSmelting() const {
  return SecureEntry::LoadInt(Smelting().m_szflagSmelting, Smelting().m_flagSmelting);
}
void PlayerEquipment::SaveUpgradeRod() { SecureEntry::SaveBool(Smelting().m_szflagUpgradeRod, Smelting().m_flagUpgradeRod); }
void PlayerEquipment::SaveUpgradeReel() {
  SecureEntry::SaveBool(Smelting().m_szflagUpgradeReel, Smelting().m_flagUpgradeReel);
}
void PlayerEquipment::SaveUpgradeLure() {
  SecureEntry::SaveBool(Smelting().m_szflagUpgradeLure, Smelting().m_flagUpgradeLure);
}
void PlayerEquipment::SaveUpgradeLine() {
  SecureEntry::SaveBool(Smelting().m_szflagUpgradeLine, Smelting().m_flagUpgradeLine);
}
bool PlayerEquipment::LoadUpgradeRod() {
  Smelting().m_flagUpgradeRod = SecureEntry::LoadBool(Smelting().m_szflagUpgradeRod, Smelting().m_flagUpgradeRod);
  return Smelting().m_flagUpgradeRod;
}
bool PlayerEquipment::LoadUpgradeReel() {
  Smelting().m_flagUpgradeReel = SecureEntry::LoadBool(Smelting().m_szflagUpgradeReel, Smelting().m_flagUpgradeReel);
  return Smelting().m_flagUpgradeReel;
}
bool PlayerEquipment::LoadUpgradeLure() {
  Smelting().m_flagUpgradeLure = SecureEntry::LoadBool(Smelting().m_szflagUpgradeLure, Smelting().m_flagUpgradeLure);
  return Smelting().m_flagUpgradeLure;
}
bool PlayerEquipment::LoadUpgradeLine() {
  Smelting().m_flagUpgradeLine = SecureEntry::LoadBool(Smelting().m_szflagUpgradeLine, Smelting().m_flagUpgradeLine);
  return Smelting().m_flagUpgradeLine;
}

std::string PlayerEquipment::GetAttackValueText() const {
  return NumberText::General(Player().m_rodDamage + GetAttackBuffValue());
}
std::string PlayerEquipment::GetAttackBuffValueText() const {
  return "(+" + NumberText::General(GetAttackBuffValue()) + ")";
}
std::string PlayerEquipment::GetReelSpeedValueText() const {
  return NumberText::General(Player().m_rollingReelSpeed + GetReelSpeedBuffValue()) + "%";
}
std::string PlayerEquipment::GetReelSpeedBuffValueText() const {
  return "(+" + NumberText::N2(GetReelSpeedBuffValue()) + "%)";
}
std::string PlayerEquipment::GetStrikingDamageValueText() const {
  return NumberText::General(Player().m_strikingDamage + GetStrikingDamageBuffValue()) + "%";
}
std::string PlayerEquipment::GetStrikingDamageBuffValueText() const {
  return "(+" + NumberText::N2(GetStrikingDamageBuffValue()) + "%)";
}
std::string PlayerEquipment::GetLineValueText() const {
  const float metres = GetLineBuffValue() + Player().m_lineLength;
  if (System().m_flagUSAUnit) return NumberText::N2(metres * kYardsPerMetre) + "yd";
  return NumberText::N2(metres) + "m";
}
std::string PlayerEquipment::GetLineBuffValueText() const {
  const float metres = GetLineBuffValue();
  if (System().m_flagUSAUnit) return "(+" + NumberText::N2(metres * kYardsPerMetre) + "yd)";
  return "(+" + NumberText::N2(metres) + "m)";
}
std::string PlayerEquipment::GetFishBlockText() const {
  return NumberText::General(Player().m_fishBlock + Smelting().m_wUEscape) + "%";
}
