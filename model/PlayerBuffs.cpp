/*
 * Changes the buff and effect fields of the player bundle and moves them to and from storage
 * through persisted entries. Read returns a stored value and leaves the field alone, while Load
 * puts the stored value into the bundle. The special buff setters change memory and need a save
 * call after them, but the flag setters for lure, turtle, ad boat and secret store at once. The
 * timed effects bring in their end time before their time is read.
 */
#include "model/PlayerBuffs.h"

#include <stdexcept>

#include "engine/services/Log.h"
#include "model/PlayerModelHooks.h"

namespace {

constexpr std::size_t kSpecialBuffItems = 4;

// Checks the index while it is still signed, so -1 is reported as -1 and not as a huge position.
std::size_t ItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kSpecialBuffItems)) {
    throw std::out_of_range("special buff item " + std::to_string(index) + " is outside 0 to 3");
  }
  return static_cast<std::size_t>(index);
}

}  // namespace

// Replaces the whole item list, so one type's item cannot linger beside another's: Rod gives 0,
// 200, 0, 0. Max, which stands for no type, gives four zeros. Nothing is stored here.
void PlayerBuffs::SetSpecialBuffItem(SpecialBuff _BuffItem) {
  Player().m_SpecialBuffType = _BuffItem;
  std::vector<std::uint16_t> items(kSpecialBuffItems, 0);
  switch (_BuffItem) {
    case SpecialBuff::FreeNeedle: items[0] = 1; break;
    case SpecialBuff::Rod: items[1] = 200; break;
    case SpecialBuff::Reel: items[2] = 10; break;
    case SpecialBuff::Line: items[3] = 30; break;
    case SpecialBuff::Max: break;
  }
  Player().m_SpecialBuffItem = std::move(items);
}

// A valid index past the end of a list shorter than four reads as 0, while an index outside 0 to 3
// throws.
std::uint16_t PlayerBuffs::GetSpecialBuffItem(int _index) const {
  const std::size_t i = ItemIndex(_index);
  const auto& items = Player().m_SpecialBuffItem;
  return i < items.size() ? items[i] : 0;
}

// Grows a short list to four entries first, keeping the values it has and filling with 0. The buff
// type is not touched.
void PlayerBuffs::SetSpecialBuffItem(int _index, std::uint16_t _value) {
  const std::size_t i = ItemIndex(_index);
  auto& items = Player().m_SpecialBuffItem;
  if (items.size() < kSpecialBuffItems) items.resize(kSpecialBuffItems, 0);
  items[i] = _value;
}

// Passing Max sets the type and clears the items in one step. This changes memory, so
// SaveSpecialBuffAll has to follow for the end of the buff to be stored.
void PlayerBuffs::EndSpecialBuff() {
  Player().m_isSpecialBuff = false;
  SetSpecialBuffItem(SpecialBuff::Max);
  Player().m_wSpecialBuffTime = kSpecialBuffTime;
}

void PlayerBuffs::SaveSpecialBuffAll() {
  SaveIsSpecialBuff();
  SaveSpecialBuffType();
  SaveSpecialBuffTime();
  SaveSpecialFishAppearanceCount();
  SaveSpecialBuffNowDate();
}

// LoadSpecialBuffType can answer with the type already in memory, so an unknown stored number
// leaves that field as it is.
void PlayerBuffs::LoadSpecialBuffAll() {
  Player().m_isSpecialBuff = LoadIsSpecialBuff();
  Player().m_SpecialBuffType = LoadSpecialBuffType();
  Player().m_wSpecialBuffTime = LoadSpecialBuffTime();
  Player().m_SpecialFishAppearanceCount = LoadSpecialFishAppearanceCount();
  Keys().m_szSpecialBuffNowDate = LoadSpecialBuffNowDate();
}

void PlayerBuffs::SaveIsSpecialBuff() { Save(ePlayerEntry::IsSpecialBuff); }
void PlayerBuffs::SaveSpecialBuffType() { Save(ePlayerEntry::SpecialBuffType); }
void PlayerBuffs::SaveSpecialBuffTime() { Save(ePlayerEntry::SpecialBuffTime); }
void PlayerBuffs::SaveSpecialFishAppearanceCount() { Save(ePlayerEntry::SpecialFishAppearanceCount); }
void PlayerBuffs::SaveSpecialBuffNowDate() { Save(ePlayerEntry::SpecialBuffNowDate); }
bool PlayerBuffs::LoadIsSpecialBuff() const { return Read<bool>(ePlayerEntry::IsSpecialBuff); }

// The range test rests on FreeNeedle being the lowest value and Max the highest. Max must pass,
// since EndSpecialBuff leaves that type behind to be saved.
SpecialBuff PlayerBuffs::LoadSpecialBuffType() const {
  const int stored = Read<int>(ePlayerEntry::SpecialBuffType);
  if (stored >= static_cast<int>(SpecialBuff::FreeNeedle) && stored <= static_cast<int>(SpecialBuff::Max)) {
    return static_cast<SpecialBuff>(stored);
  }
  eng::Log::Warning(eng::LogCategory::Contents,
                    "Stored special buff type " + std::to_string(stored) + " is unknown; it stays as it was");
  return Player().m_SpecialBuffType;
}

std::uint16_t PlayerBuffs::LoadSpecialBuffTime() const { return Read<std::uint16_t>(ePlayerEntry::SpecialBuffTime); }
int PlayerBuffs::LoadSpecialFishAppearanceCount() const { return Read<int>(ePlayerEntry::SpecialFishAppearanceCount); }
std::string PlayerBuffs::LoadSpecialBuffNowDate() const { return Read<std::string>(ePlayerEntry::SpecialBuffNowDate); }

void PlayerBuffs::SetLureEffect(bool value) {
  System().m_wLureEffect = value;
  SaveLureEffect();
}
void PlayerBuffs::SaveLureEffect() { Save(ePlayerEntry::LureEffect); }
bool PlayerBuffs::LoadLureEffect() const { return Read<bool>(ePlayerEntry::LureEffect); }
void PlayerBuffs::SaveLureEffectTimeStamp() { Save(ePlayerEntry::LureEffectTime); }
// The end time is loaded before the time is read, and the other timed loads keep the same order.
// LoadEndTime is also why this load is not const, unlike LoadLureEffect.
std::uint16_t PlayerBuffs::LoadLureEffectTime() {
  LoadEndTime(ePlayerEntry::LureEffectTime);
  return Read<std::uint16_t>(ePlayerEntry::LureEffectTime);
}

void PlayerBuffs::SetTurtleEffect(bool value) {
  System().m_wTurtleEffect = value;
  SaveTurtleEffect();
}
void PlayerBuffs::SaveTurtleEffect() { Save(ePlayerEntry::TurtleEffect); }
bool PlayerBuffs::LoadTurtleEffect() const { return Read<bool>(ePlayerEntry::TurtleEffect); }
void PlayerBuffs::SaveTurtleEffectTimeStamp() { Save(ePlayerEntry::TurtleEffectTime); }
std::uint16_t PlayerBuffs::LoadTurtleEffectTime() {
  LoadEndTime(ePlayerEntry::TurtleEffectTime);
  return Read<std::uint16_t>(ePlayerEntry::TurtleEffectTime);
}

void PlayerBuffs::SetFlagAdBoat(bool value) {
  System().m_wflagAdBoat = value;
  SaveFlagAdBoat();
}
void PlayerBuffs::SaveFlagAdBoat() { Save(ePlayerEntry::FlagAdBoat); }
bool PlayerBuffs::LoadFlagAdBoat() const { return Read<bool>(ePlayerEntry::FlagAdBoat); }
void PlayerBuffs::SaveAdBoatTime() { Save(ePlayerEntry::AdBoatTime); }
std::uint16_t PlayerBuffs::LoadAdBoatTime() {
  LoadEndTime(ePlayerEntry::AdBoatTime);
  return Read<std::uint16_t>(ePlayerEntry::AdBoatTime);
}

void PlayerBuffs::SaveFlagAdTurtle() { Save(ePlayerEntry::FlagAdTurtle); }
bool PlayerBuffs::LoadFlagAdTurtle() const { return Read<bool>(ePlayerEntry::FlagAdTurtle); }
void PlayerBuffs::SaveAdTurtleTime() { Save(ePlayerEntry::AdTurtleTime); }
std::uint16_t PlayerBuffs::LoadAdTurtleTime() {
  LoadEndTime(ePlayerEntry::AdTurtleTime);
  return Read<std::uint16_t>(ePlayerEntry::AdTurtleTime);
}

void PlayerBuffs::SetFlagOpenSecret(bool value) {
  System().m_flagOpenSecret = value;
  SaveFlagOpenSecret();
}
void PlayerBuffs::SaveFlagOpenSecret() { Save(ePlayerEntry::FlagOpenSecret); }
bool PlayerBuffs::LoadFlagOpenSecret() const { return Read<bool>(ePlayerEntry::FlagOpenSecret); }
void PlayerBuffs::SetSecretOpenEndTimestamp(const DateTime& dateTime) {
  EndTimes().m_wSecretOpenEndTimestamp = dateTime;
  SaveSecretOpenEndTimestamp();
}
// Goes through the end-time part of the entry, where SaveSecretOpenTime uses the entry's general
// save. The SecretOpenTime entry must have such a part, because the result of EndTime is
// dereferenced directly.
void PlayerBuffs::SaveSecretOpenEndTimestamp() {
  PersistedEntries::Get(ePlayerEntry::SecretOpenTime).EndTime()->Save(Bundle());
}
void PlayerBuffs::SaveSecretOpenTime() { Save(ePlayerEntry::SecretOpenTime); }
std::uint16_t PlayerBuffs::LoadSecretOpenTime() {
  LoadEndTime(ePlayerEntry::SecretOpenTime);
  return Read<std::uint16_t>(ePlayerEntry::SecretOpenTime);
}
void PlayerBuffs::SaveSecretOpenCount() { Save(ePlayerEntry::SecretOpenCount); }
std::uint16_t PlayerBuffs::LoadSecretOpenCount() const { return Read<std::uint16_t>(ePlayerEntry::SecretOpenCount); }

void PlayerBuffs::SaveMultiBuff() {
  Save(ePlayerEntry::MultiBuff1);
  Save(ePlayerEntry::MultiBuff2);
}
void PlayerBuffs::LoadMultiBuff() {
  Load(ePlayerEntry::MultiBuff1);
  Load(ePlayerEntry::MultiBuff2);
}
void PlayerBuffs::SaveAquaWave() { Save(ePlayerEntry::AquaWave); }
// Unlike LoadLureEffect this also updates the bundle, and the result is read back from there.
bool PlayerBuffs::LoadAquaWave() {
  Load(ePlayerEntry::AquaWave);
  return Bundle().AquaGroup.m_flagAquaWave;
}

// The hook does the work, and without one the call does nothing. A negative gain, as SubFishFood
// passes, reaches the hook unchanged.
void PlayerBuffs::AddFishFood(int gain) {
  if (auto& add = core_.Hooks().addFishFood) add(gain);
}
