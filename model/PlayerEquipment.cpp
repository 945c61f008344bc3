/*
 * Works out the player's fishing stats from the equipped items, the aquarium and treasure buffs,
 * the upgrade counters and the smelting abilities, and turns them into display text. LoadStats
 * comes first: it rebuilds the base stats from the item table and sums the abilities into bonus
 * fields, which it also saves. The buff getters then add up the bonuses that are not in the base,
 * and the text methods show base plus buff. Item ids, aquarium buffs and ability arrays must
 * therefore be in the model before LoadStats, which has to run again when one of them changes.
 */
#include "model/PlayerEquipment.h"

#include <algorithm>
#include <stdexcept>

#include "data/bundle/AquariumBuff.h"
#include "data/bundle/PlayerGroupBundle.h"
#include "data/bundle/TreasureBuff.h"
#include "data/bundle/eAbility.h"
#include "data/tables/BF_Table.h"
#include "model/Narrow.h"
#include "model/NumberText.h"
#include "frame/localization/BF_Localization.h"

namespace {

// The four treasure weights turn a treasure buff into stat units: a rod buff of 2 adds 2 * 100 =
// 200 attack, a line buff of 2 adds 2 * 50 = 100 metres.
constexpr float kTreasureRodWeight = 100;
constexpr float kTreasureReelWeight = 10;
constexpr float kTreasureLureWeight = 15;
constexpr float kTreasureLineWeight = 50;
// A flat bonus added while m_wLureEffect is set, not multiplied by anything.
constexpr float kLureEffectStrike = 50;
// Line lengths are kept and summed in metres; this factor is applied only when the text is built.
constexpr float kYardsPerMetre = 1.093613f;

// A buff array from a save may be short; a missing entry counts as no buff.
template <class T, class Index>
float At(const std::vector<T>& values, Index index) {
  // A negative index becomes a huge size_t here, so it fails the bounds test below and also reads
  // as 0.
  const auto i = static_cast<std::size_t>(index);
  return i < values.size() ? static_cast<float>(values[i]) : 0.0f;
}

}  // namespace

// Checks a slot number before it is used as an index. The "0 to 2" in the message is fixed text,
// so it has to change together with kSmeltingSlots.
std::size_t PlayerEquipment::Slot(int num) {
  if (num < 0 || num >= kSmeltingSlots) {
    throw std::out_of_range("smelting slot " + std::to_string(num) + " is outside 0 to 2");
  }
  return static_cast<std::size_t>(num);
}

// Adds up one kind of ability over each slot of the four items. With Coin worth 5 in a rod slot
// and 3 in a line slot, AbilitySum(eAbility::Coin) gives 8; with no match it gives 0.
float PlayerEquipment::AbilitySum(eAbility kind) const {
  const SmeltingGroupBundle& s = Smelting();
  const int wanted = static_cast<int>(kind);
  float sum = 0;
  for (std::size_t slot = 0; slot < kSmeltingSlots; ++slot) {
    // The kind and value lists are paired by position, so both must keep the same item order;
    // otherwise a rod ability would take its amount from another item.
    const std::vector<int>* kinds[] = {&s.m_wRodAbility, &s.m_wRealAbility, &s.m_wLureAbility, &s.m_wLineAbility};
    const std::vector<float>* values[] = {&s.m_wRodAbilityValue, &s.m_wRealAbilityValue, &s.m_wLureAbilityValue,
                                          &s.m_wLineAbilityValue};
    // The 4 is the length of both pointer lists and has to grow with them.
    for (int item = 0; item < 4; ++item) {
      // A slot beyond the end of a short kind array is skipped, and a matching kind without a
      // stored value adds 0 through At.
      if (slot < kinds[item]->size() && (*kinds[item])[slot] == wanted) sum += At(*values[item], slot);
    }
  }
  return sum;
}

// Each stat is assigned afresh rather than increased, so calling this twice does not count a buff
// twice. The base stats contain the aquarium buffs but not the smelting sums, which stay in fields
// of their own and are added by the buff getters.
void PlayerEquipment::LoadStats() {
  const BF_Table& tables = core_.Tables();
  const std::vector<std::uint16_t>& aqua = Bundle().AquaGroup.m_AquariumBuff;
  PlayerGroupBundle& p = Player();
  const int aquaRod = static_cast<int>(At(aqua, AquariumBuff::Rod));
  const int aquaLine = static_cast<int>(At(aqua, AquariumBuff::Line));
  // Table value plus aquarium buff: 30 from the table and a buff of 5 give 35. Each item type has
  // its own table column, wData1 for the rod up to wData5 for the boat, and the boat gets no
  // aquarium buff.
  p.m_rodDamage = static_cast<std::uint16_t>(tables.GetTblItem(p.m_wRod).wData1 + aquaRod);
  // At returns a float, so this sum and the lure's are floats. Casting a float outside the 16-bit
  // range directly is undefined in C++, so keep the Narrow::Low16 call.
  p.m_rollingReelSpeed = Narrow::Low16(tables.GetTblItem(p.m_wReel).wData2 + At(aqua, AquariumBuff::Reel));
  p.m_strikingDamage = Narrow::Low16(tables.GetTblItem(p.m_wLure).wData3 + At(aqua, AquariumBuff::Lure));
  p.m_lineLength = static_cast<std::uint16_t>(tables.GetTblItem(p.m_wLine).wData4 + aquaLine);
  p.m_fishBlock = static_cast<std::uint16_t>(tables.GetTblItem(p.m_wBoat).wData5);

  SmeltingGroupBundle& s = Smelting();
  // Save takes only the entry key, so each sum has to be in its field before the save that follows
  // it.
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

// Returns a factor that shrinks as reel speed grows, and also stores it in m_attackSpeed. With
// rolling speed 200, smelting 10, a reel counter of 50 (5) and a treasure buff of 3 (30), the
// total is 245 and the result (1000 - 245) / 1000 = 0.755. A total of 1000 gives 0, and a larger
// one goes below zero.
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

// Everything added to m_rodDamage for attack. A treasure buff of 2, a power counter of 5 and a
// smelting sum of 7.5 give 200 + 10 + 7.5 = 217.5 without a special buff.
float PlayerEquipment::GetAttackBuffValue() const {
  const PlayerGroupBundle& p = Player();
  // Position 1 of m_SpecialBuffItem holds the rod amount, 2 the reel amount and 3 the line amount;
  // a shorter array adds 0.
  const float special = p.m_SpecialBuffType == SpecialBuff::Rod ? At(p.m_SpecialBuffItem, 1) : 0.0f;
  return At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Rod) * kTreasureRodWeight +
         static_cast<float>(p.m_PowerUpCounter) * 2.0f + special + Smelting().m_wUAtk;
}

// Each step of the reel counter is worth 0.1 and each treasure point 10. The aquarium buff is
// absent because m_rollingReelSpeed already includes it.
float PlayerEquipment::GetReelSpeedBuffValue() const {
  const PlayerGroupBundle& p = Player();
  const float special = p.m_SpecialBuffType == SpecialBuff::Reel ? At(p.m_SpecialBuffItem, 2) : 0.0f;
  return static_cast<float>(p.m_ReelSpeedUpConuter) * 0.1f +
         At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Reel) * kTreasureReelWeight + special +
         Smelting().m_wURealSpeed;
}

// With the lure effect on, a smelting sum of 4, a counter of 10 and a treasure buff of 2, the
// result is 50 + 4 + 2 + 30 = 86.
float PlayerEquipment::GetStrikingDamageBuffValue() const {
  const float lure = System().m_wLureEffect ? kLureEffectStrike : 0.0f;
  return lure + Smelting().m_wUStkDmg + static_cast<float>(Player().m_SDamageUpCounter) * 0.2f +
         At(Bundle().TreasureBookGroup.m_wTreasureBuff, TreasureBuff::Lure) * kTreasureLureWeight;
}

// Extra line in metres. Each counter step is worth one metre: a treasure buff of 1, a counter of
// 12 and a smelting sum of 3 give 50 + 12 + 3 = 65.
float PlayerEquipment::GetLineBuffValue() const {
  const PlayerGroupBundle& p = Player();
  // The special amount counts only outside secret mode, while a special buff is active and when
  // its type is Line.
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
  // The key is built from the table row's index field, not from itemId: a row with index 12 looks
  // up "tbl_item_12".
  const std::string key = "tbl_item_" + std::to_string(core_.Tables().GetTblItem(itemId).index);
  return BaseFrame::BF_Localization::Instance().GetTextTbl_item(key);
}

void PlayerEquipment::SaveRod() { Save(ePlayerEntry::Rod); }
void PlayerEquipment::SaveReel() { Save(ePlayerEntry::Reel); }
void PlayerEquipment::SaveLure() { Save(ePlayerEntry::Lure); }
void PlayerEquipment::SaveLine() { Save(ePlayerEntry::Line); }
void PlayerEquipment::SaveBoat() { Save(ePlayerEntry::Boat); }
int PlayerEquipment::LoadRod() const { return Read<int>(ePlayerEntry::Rod); }
int PlayerEquipment::LoadReel() const { return Read<int>(ePlayerEntry::Reel); }
int PlayerEquipment::LoadLure() const { return Read<int>(ePlayerEntry::Lure); }
int PlayerEquipment::LoadLine() const { return Read<int>(ePlayerEntry::Line); }
int PlayerEquipment::LoadBoat() const { return Read<int>(ePlayerEntry::Boat); }

// Covers the four tackle items. The boat is not among them, so a boat change needs its own
// SaveBoat call.
void PlayerEquipment::SaveItem() {
  SaveRod();
  SaveReel();
  SaveLure();
  SaveLine();
}

void PlayerEquipment::SavePowerUpCounter() { Save(ePlayerEntry::PowerUpCounter); }
void PlayerEquipment::SaveReelSpeedUpCounter() { Save(ePlayerEntry::ReelSpeedUpCounter); }
void PlayerEquipment::SaveSDamageUpCounter() { Save(ePlayerEntry::SDamageUpCounter); }
void PlayerEquipment::SaveLineUpCounter() { Save(ePlayerEntry::LineUpCounter); }
std::uint32_t PlayerEquipment::LoadPowerUpCounter() const { return Read<std::uint32_t>(ePlayerEntry::PowerUpCounter); }
std::uint32_t PlayerEquipment::LoadReelSpeedUpCounter() const {
  return Read<std::uint32_t>(ePlayerEntry::ReelSpeedUpCounter);
}
std::uint32_t PlayerEquipment::LoadSDamageUpCounter() const { return Read<std::uint32_t>(ePlayerEntry::SDamageUpCounter); }
std::uint32_t PlayerEquipment::LoadLineUpCounter() const { return Read<std::uint32_t>(ePlayerEntry::LineUpCounter); }

void PlayerEquipment::SaveCoinBonus() { Save(ePlayerEntry::CoinBonus); }
void PlayerEquipment::SaveXpBonus() { Save(ePlayerEntry::XpBonus); }
void PlayerEquipment::SaveStkTimeBonus() { Save(ePlayerEntry::StkTimeBonus); }
float PlayerEquipment::LoadCoinBonus() const { return Read<float>(ePlayerEntry::CoinBonus); }
float PlayerEquipment::LoadXpBonus() const { return Read<float>(ePlayerEntry::XpBonus); }
float PlayerEquipment::LoadStkTimeBonus() const { return Read<float>(ePlayerEntry::StkTimeBonus); }

// Counts the slots that all twelve smelting entries can supply, at most kSmeltingSlots. If eleven
// hold 3 and one holds 2 the result is 2, and one empty entry makes it 0.
int PlayerEquipment::SmeltingSlotsInBundle() const {
  std::size_t slots = kSmeltingSlots;
  for (ePlayerEntry entry : {ePlayerEntry::RodLock, ePlayerEntry::RealLock, ePlayerEntry::LureLock,
                             ePlayerEntry::LineLock, ePlayerEntry::RodAbility, ePlayerEntry::RodAbilityValue,
                             ePlayerEntry::RealAbility, ePlayerEntry::RealAbilityValue, ePlayerEntry::LureAbility,
                             ePlayerEntry::LureAbilityValue, ePlayerEntry::LineAbility,
                             ePlayerEntry::LineAbilityValue}) {
    slots = std::min(slots, PersistedEntries::Get(entry).Count(Bundle()));
  }
  return static_cast<int>(slots);
}

// T follows from the element type of the array passed in, so the lock arrays are read as bool and
// the value arrays as float. The entry and the array must belong together, since nothing here ties
// one to the other.
template <class T>
T PlayerEquipment::LoadSlot(ePlayerEntry entry, std::vector<T>& values, int num) {
  // Slot throws for a number out of range before anything is read.
  const std::size_t slot = Position(entry, static_cast<int>(Slot(num)), 0, "smelting slot");
  const T value = Read<T>(entry, slot);
  // The array is not grown: if it is too short, the stored value is still returned but memory
  // stays as it was.
  if (slot < values.size()) values[slot] = value;
  return value;
}

// Writes as many slots as the bundle holds, up to kSmeltingSlots, so a short array is saved in
// part and an empty one not at all.
void PlayerEquipment::SaveSlots(ePlayerEntry entry) {
  const std::size_t slots = std::min<std::size_t>(kSmeltingSlots, PersistedEntries::Get(entry).Count(Bundle()));
  for (std::size_t slot = 0; slot < slots; ++slot) Save(entry, slot);
}

// Unlike the plain Read loaders, the slot loaders also refresh the model. They do not recompute
// the ability sums; LoadStats does that once the slots are in.
bool PlayerEquipment::LoadRodLock(int num) { return LoadSlot(ePlayerEntry::RodLock, Smelting().m_wRodLock, num); }
bool PlayerEquipment::LoadRealLock(int num) { return LoadSlot(ePlayerEntry::RealLock, Smelting().m_wRealLock, num); }
bool PlayerEquipment::LoadLureLock(int num) { return LoadSlot(ePlayerEntry::LureLock, Smelting().m_wLureLock, num); }
bool PlayerEquipment::LoadLineLock(int num) { return LoadSlot(ePlayerEntry::LineLock, Smelting().m_wLineLock, num); }
int PlayerEquipment::LoadRodAbility(int num) { return LoadSlot(ePlayerEntry::RodAbility, Smelting().m_wRodAbility, num); }
float PlayerEquipment::LoadRodAbilityValue(int num) { return LoadSlot(ePlayerEntry::RodAbilityValue, Smelting().m_wRodAbilityValue, num); }
int PlayerEquipment::LoadRealAbility(int num) { return LoadSlot(ePlayerEntry::RealAbility, Smelting().m_wRealAbility, num); }
float PlayerEquipment::LoadRealAbilityValue(int num) { return LoadSlot(ePlayerEntry::RealAbilityValue, Smelting().m_wRealAbilityValue, num); }
int PlayerEquipment::LoadLureAbility(int num) { return LoadSlot(ePlayerEntry::LureAbility, Smelting().m_wLureAbility, num); }
float PlayerEquipment::LoadLureAbilityValue(int num) { return LoadSlot(ePlayerEntry::LureAbilityValue, Smelting().m_wLureAbilityValue, num); }
int PlayerEquipment::LoadLineAbility(int num) { return LoadSlot(ePlayerEntry::LineAbility, Smelting().m_wLineAbility, num); }
float PlayerEquipment::LoadLineAbilityValue(int num) { return LoadSlot(ePlayerEntry::LineAbilityValue, Smelting().m_wLineAbilityValue, num); }

// Saves the whole row of slots, not a single one, so changing one slot still needs just one call.
void PlayerEquipment::SaveRodLock() { SaveSlots(ePlayerEntry::RodLock); }
void PlayerEquipment::SaveRealLock() { SaveSlots(ePlayerEntry::RealLock); }
void PlayerEquipment::SaveLureLock() { SaveSlots(ePlayerEntry::LureLock); }
void PlayerEquipment::SaveLineLock() { SaveSlots(ePlayerEntry::LineLock); }
void PlayerEquipment::SaveRodAbility() { SaveSlots(ePlayerEntry::RodAbility); }
void PlayerEquipment::SaveRodAbilityValue() { SaveSlots(ePlayerEntry::RodAbilityValue); }
void PlayerEquipment::SaveRealAbility() { SaveSlots(ePlayerEntry::RealAbility); }
void PlayerEquipment::SaveRealAbilityValue() { SaveSlots(ePlayerEntry::RealAbilityValue); }
void PlayerEquipment::SaveLureAbility() { SaveSlots(ePlayerEntry::LureAbility); }
void PlayerEquipment::SaveLureAbilityValue() { SaveSlots(ePlayerEntry::LureAbilityValue); }
void PlayerEquipment::SaveLineAbility() { SaveSlots(ePlayerEntry::LineAbility); }
void PlayerEquipment::SaveLineAbilityValue() { SaveSlots(ePlayerEntry::LineAbilityValue); }

// These sums are derived from the ability slots, and LoadStats overwrites them; a value set by
// hand lasts only until its next run.
void PlayerEquipment::SaveUAtk() { Save(ePlayerEntry::UAtk); }
void PlayerEquipment::SaveURealSpeed() { Save(ePlayerEntry::URealSpeed); }
void PlayerEquipment::SaveUStkDmg() { Save(ePlayerEntry::UStkDmg); }
void PlayerEquipment::SaveULine() { Save(ePlayerEntry::ULine); }
void PlayerEquipment::SaveUEscape() { Save(ePlayerEntry::UEscape); }
float PlayerEquipment::LoadUAtk() const { return Read<float>(ePlayerEntry::UAtk); }
float PlayerEquipment::LoadURealSpeed() const { return Read<float>(ePlayerEntry::URealSpeed); }
float PlayerEquipment::LoadUStkDmg() const { return Read<float>(ePlayerEntry::UStkDmg); }
float PlayerEquipment::LoadULine() const { return Read<float>(ePlayerEntry::ULine); }
float PlayerEquipment::LoadUEscape() const { return Read<float>(ePlayerEntry::UEscape); }

void PlayerEquipment::SaveFlagSmelting() { Save(ePlayerEntry::FlagSmelting); }
int PlayerEquipment::LoadFlagSmelting() const { return Read<int>(ePlayerEntry::FlagSmelting); }
void PlayerEquipment::SaveUpgradeRod() { Save(ePlayerEntry::UpgradeRod); }
void PlayerEquipment::SaveUpgradeReel() { Save(ePlayerEntry::UpgradeReel); }
void PlayerEquipment::SaveUpgradeLure() { Save(ePlayerEntry::UpgradeLure); }
void PlayerEquipment::SaveUpgradeLine() { Save(ePlayerEntry::UpgradeLine); }
// Load fills the model field and the return value is taken from there, so the two agree
// afterwards. Returning before Load would give the old flag.
bool PlayerEquipment::LoadUpgradeRod() {
  Load(ePlayerEntry::UpgradeRod);
  return Smelting().m_flagUpgradeRod;
}
bool PlayerEquipment::LoadUpgradeReel() {
  Load(ePlayerEntry::UpgradeReel);
  return Smelting().m_flagUpgradeReel;
}
bool PlayerEquipment::LoadUpgradeLure() {
  Load(ePlayerEntry::UpgradeLure);
  return Smelting().m_flagUpgradeLure;
}
bool PlayerEquipment::LoadUpgradeLine() {
  Load(ePlayerEntry::UpgradeLine);
  return Smelting().m_flagUpgradeLine;
}

// Base plus buff. The aquarium share is part of the base, so it shows in this total but not in the
// bracketed buff text.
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
// The sum is made in metres and converted last: 50 metres become about 54.68 yards when
// m_flagUSAUnit is set.
std::string PlayerEquipment::GetLineValueText() const {
  const float metres = GetLineBuffValue() + Player().m_lineLength;
  if (System().m_flagUSAUnit) return NumberText::N2(metres * kYardsPerMetre) + "yd";
  return NumberText::N2(metres) + "m";
}
// Uses the same unit switch as GetLineValueText; keep both in step, or total and buff would appear
// in different units.
std::string PlayerEquipment::GetLineBuffValueText() const {
  const float metres = GetLineBuffValue();
  if (System().m_flagUSAUnit) return "(+" + NumberText::N2(metres * kYardsPerMetre) + "yd)";
  return "(+" + NumberText::N2(metres) + "m)";
}
// Adds the boat's block value and the NoEscape smelting sum: 20 and 5 show as 25%.
std::string PlayerEquipment::GetFishBlockText() const {
  return NumberText::General(Player().m_fishBlock + Smelting().m_wUEscape) + "%";
}
