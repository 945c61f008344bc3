#include "model/PlayerBuffs.h"

#include <stdexcept>

#include "engine/services/Log.h"
#include "model/PlayerModelHooks.h"
#include "model/SecureEntry.h"

namespace {

constexpr std::size_t kSpecialBuffItems = 4;

std::size_t ItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kSpecialBuffItems)) {
    throw std::out_of_range("special buff item " + std::to_string(index) + " is outside 0 to 3");
  }
  return static_cast<std::size_t>(index);
}

}  // namespace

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

std::uint16_t PlayerBuffs::GetSpecialBuffItem(int _index) const {
  const std::size_t i = ItemIndex(_index);
  const auto& items = Player().m_SpecialBuffItem;
  return i < items.size() ? items[i] : 0;
}

void PlayerBuffs::SetSpecialBuffItem(int _index, std::uint16_t _value) {
  const std::size_t i = ItemIndex(_index);
  auto& items = Player().m_SpecialBuffItem;
  if (items.size() < kSpecialBuffItems) items.resize(kSpecialBuffItems, 0);
  items[i] = _value;
}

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

void PlayerBuffs::LoadSpecialBuffAll() {
  Player().m_isSpecialBuff = LoadIsSpecialBuff();
  Player().m_SpecialBuffType = LoadSpecialBuffType();
  Player().m_wSpecialBuffTime = LoadSpecialBuffTime();
  Player().m_SpecialFishAppearanceCount = LoadSpecialFishAppearanceCount();
  Keys().m_szSpecialBuffNowDate = LoadSpecialBuffNowDate();
}

void PlayerBuffs::SaveIsSpecialBuff() { SecureEntry::SaveBool(Keys().m_szSaveIsSpecialBuff, Player().m_isSpecialBuff); }
void PlayerBuffs::SaveSpecialBuffType() {
  SecureEntry::SaveInt(Keys().m_szSaveSpecialBuffType, static_cast<int>(Player().m_SpecialBuffType));
}
void PlayerBuffs::SaveSpecialBuffTime() {
  SecureEntry::SaveInt(Keys().m_szSaveSpecialBuffTime, Player().m_wSpecialBuffTime);
}
void PlayerBuffs::SaveSpecialFishAppearanceCount() {
  SecureEntry::SaveInt(Keys().m_szSaveSpecialFishAppearanceCount, Player().m_SpecialFishAppearanceCount);
}
void PlayerBuffs::SaveSpecialBuffNowDate() {
  SecureEntry::SaveText(Keys().m_szSaveSpecialBuffNowDate, Keys().m_szSpecialBuffNowDate);
}

bool PlayerBuffs::LoadIsSpecialBuff() const {
  return SecureEntry::LoadBool(Keys().m_szSaveIsSpecialBuff, Player().m_isSpecialBuff);
}

SpecialBuff PlayerBuffs::LoadSpecialBuffType() const {
  const int current = static_cast<int>(Player().m_SpecialBuffType);
  const int stored = SecureEntry::LoadInt(Keys().m_szSaveSpecialBuffType, current);
  if (stored >= static_cast<int>(SpecialBuff::FreeNeedle) && stored <= static_cast<int>(SpecialBuff::Max)) {
    return static_cast<SpecialBuff>(stored);
  }
  eng::Log::Warning(eng::LogCategory::Contents,
                    "Stored special buff type " + std::to_string(stored) + " is unknown; it stays as it was");
  return Player().m_SpecialBuffType;
}

std::uint16_t PlayerBuffs::LoadSpecialBuffTime() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveSpecialBuffTime, Player().m_wSpecialBuffTime);
}
int PlayerBuffs::LoadSpecialFishAppearanceCount() const {
  return SecureEntry::LoadInt(Keys().m_szSaveSpecialFishAppearanceCount, Player().m_SpecialFishAppearanceCount);
}
std::string PlayerBuffs::LoadSpecialBuffNowDate() const {
  return SecureEntry::LoadText(Keys().m_szSaveSpecialBuffNowDate, Keys().m_szSpecialBuffNowDate);
}

void PlayerBuffs::SetLureEffect(bool value) {
  System().m_wLureEffect = value;
  SaveLureEffect();
}
void PlayerBuffs::SaveLureEffect() { SecureEntry::SaveBool(Keys().m_szLureEffect, System().m_wLureEffect); }
bool PlayerBuffs::LoadLureEffect() const { return SecureEntry::LoadBool(Keys().m_szLureEffect, System().m_wLureEffect); }
void PlayerBuffs::SaveLureEffectTimeStamp() {
  core_.SaveTimer(Keys().m_szLureEffectTime, System().m_wLureEffectTime, EndTimes().m_wLureEffectEndTimestamp);
}
std::uint16_t PlayerBuffs::LoadLureEffectTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szLureEffectTime, System().m_wLureEffectTime, EndTimes().m_wLureEffectEndTimestamp));
}

void PlayerBuffs::SetTurtleEffect(bool value) {
  System().m_wTurtleEffect = value;
  SaveTurtleEffect();
}
void PlayerBuffs::SaveTurtleEffect() { SecureEntry::SaveBool(Keys().m_szTurtleEffect, System().m_wTurtleEffect); }
bool PlayerBuffs::LoadTurtleEffect() const {
  return SecureEntry::LoadBool(Keys().m_szTurtleEffect, System().m_wTurtleEffect);
}
void PlayerBuffs::SaveTurtleEffectTimeStamp() {
  core_.SaveTimer(Keys().m_szTurtleEffectTime, System().m_wTurtleEffectTime, EndTimes().m_wTurtleEffectEndTimestamp);
}
std::uint16_t PlayerBuffs::LoadTurtleEffectTime() {
  return static_cast<std::uint16_t>(core_.LoadTimer(Keys().m_szTurtleEffectTime, System().m_wTurtleEffectTime,
                                                    EndTimes().m_wTurtleEffectEndTimestamp));
}

void PlayerBuffs::SetFlagAdBoat(bool value) {
  System().m_wflagAdBoat = value;
  SaveFlagAdBoat();
}
void PlayerBuffs::SaveFlagAdBoat() { SecureEntry::SaveBool(Keys().m_szFlagAdBoat, System().m_wflagAdBoat); }
bool PlayerBuffs::LoadFlagAdBoat() const { return SecureEntry::LoadBool(Keys().m_szFlagAdBoat, System().m_wflagAdBoat); }
void PlayerBuffs::SaveAdBoatTime() {
  core_.SaveTimer(Keys().m_szAdBoatTime, System().m_wAdBoatTime, EndTimes().m_wAdBoatEndTimestamp);
}
std::uint16_t PlayerBuffs::LoadAdBoatTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szAdBoatTime, System().m_wAdBoatTime, EndTimes().m_wAdBoatEndTimestamp));
}

void PlayerBuffs::SaveFlagAdTurtle() { SecureEntry::SaveBool(Keys().m_szFlagAdTurtle, System().m_wflagAdTurtle); }
bool PlayerBuffs::LoadFlagAdTurtle() const {
  return SecureEntry::LoadBool(Keys().m_szFlagAdTurtle, System().m_wflagAdTurtle);
}
void PlayerBuffs::SaveAdTurtleTime() {
  core_.SaveTimer(Keys().m_szAdTurtleTime, System().m_wAdTurtleTime, EndTimes().m_wAdTurtleEndTimestamp);
}
std::uint16_t PlayerBuffs::LoadAdTurtleTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szAdTurtleTime, System().m_wAdTurtleTime, EndTimes().m_wAdTurtleEndTimestamp));
}

void PlayerBuffs::SetFlagOpenSecret(bool value) {
  System().m_flagOpenSecret = value;
  SaveFlagOpenSecret();
}
void PlayerBuffs::SaveFlagOpenSecret() { SecureEntry::SaveBool(Keys().m_szOpenScret, System().m_flagOpenSecret); }
bool PlayerBuffs::LoadFlagOpenSecret() const {
  return SecureEntry::LoadBool(Keys().m_szOpenScret, System().m_flagOpenSecret);
}
void PlayerBuffs::SetSecretOpenEndTimestamp(const DateTime& dateTime) {
  EndTimes().m_wSecretOpenEndTimestamp = dateTime;
  SaveSecretOpenEndTimestamp();
}
void PlayerBuffs::SaveSecretOpenEndTimestamp() {
  core_.WriteTimestamp(Keys().m_szSecretOpenTime + "EndTime", EndTimes().m_wSecretOpenEndTimestamp);
}
void PlayerBuffs::SaveSecretOpenTime() {
  core_.SaveTimer(Keys().m_szSecretOpenTime, System().m_wSecretOpenTime, EndTimes().m_wSecretOpenEndTimestamp);
}
std::uint16_t PlayerBuffs::LoadSecretOpenTime() {
  return static_cast<std::uint16_t>(
      core_.LoadTimer(Keys().m_szSecretOpenTime, System().m_wSecretOpenTime, EndTimes().m_wSecretOpenEndTimestamp));
}
void PlayerBuffs::SaveSecretOpenCount() {
  SecureEntry::SaveInt(Keys().m_szSaveSecretOpenCount, GameInfo().SecretOpenCount);
}
std::uint16_t PlayerBuffs::LoadSecretOpenCount() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveSecretOpenCount, GameInfo().SecretOpenCount);
}

void PlayerBuffs::SaveMultiBuff() {
  SecureEntry::SaveBool(Keys().m_szSaveMultiBuff1, Bundle().MultiGroup.m_flagMultiBuff1);
  SecureEntry::SaveBool(Keys().m_szSaveMultiBuff2, Bundle().MultiGroup.m_flagMultiBuff2);
}
void PlayerBuffs::LoadMultiBuff() {
  MultiGroupBundle& multi = Bundle().MultiGroup;
  multi.m_flagMultiBuff1 = SecureEntry::LoadBool(Keys().m_szSaveMultiBuff1, multi.m_flagMultiBuff1);
  multi.m_flagMultiBuff2 = SecureEntry::LoadBool(Keys().m_szSaveMultiBuff2, multi.m_flagMultiBuff2);
}
void PlayerBuffs::SaveAquaWave() { SecureEntry::SaveFlag01(Keys().m_szSaveAquaWave, Bundle().AquaGroup.m_flagAquaWave); }
bool PlayerBuffs::LoadAquaWave() {
  Bundle().AquaGroup.m_flagAquaWave = SecureEntry::LoadFlag01(Keys().m_szSaveAquaWave, false);
  return Bundle().AquaGroup.m_flagAquaWave;
}

void PlayerBuffs::AddFishFood(int gain) {
  if (auto& add = core_.Hooks().addFishFood) add(gain);
}
