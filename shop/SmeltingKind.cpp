/*
 * Gives one view of a kind's options, whichever of the four sets of fields in the bundle they live
 * in. Of picks the fields and mends their length, callers change them through the references, and
 * the Save methods call the player's saves for the same kind. Changing a field saves nothing by
 * itself.
 */
#include "shop/SmeltingKind.h"

#include <stdexcept>
#include <string>

#include "data/bundle/SmeltingGroupBundle.h"
#include "engine/services/Log.h"
#include "model/PlayerViewModel.h"

namespace {

template <class T>
std::vector<T>& Three(std::vector<T>& values, const char* name) {
  if (values.size() != SmeltingKind::kOptions) {
    eng::Log::Warning(eng::LogCategory::Contents, std::string("The smelting array ") + name + " holds " +
                                                      std::to_string(values.size()) + " entries; it is made 3 long");
    // Added entries are 0, 0.0 or false, so a missing lock counts as open; entries past the third
    // are dropped. Smelter indexes 0 to 2 without a test and needs this length.
    values.resize(SmeltingKind::kOptions);
  }
  return values;
}

}  // namespace

// The struct holds references, so copies of it share the same arrays, and the bundle must outlive
// them all.
SmeltingKind SmeltingKind::Of(SmeltingGroupBundle& s, int kind) {
  switch (kind) {
    case 1:
      return {1, Three(s.m_wRodAbility, "m_wRodAbility"), Three(s.m_wRodAbilityValue, "m_wRodAbilityValue"),
              Three(s.m_wRodLock, "m_wRodLock"), s.m_flagUpgradeRod};
    case 2:
      // Kind 2 is spelled Real in its arrays and Reel in its flag.
      return {2, Three(s.m_wRealAbility, "m_wRealAbility"), Three(s.m_wRealAbilityValue, "m_wRealAbilityValue"),
              Three(s.m_wRealLock, "m_wRealLock"), s.m_flagUpgradeReel};
    case 3:
      return {3, Three(s.m_wLureAbility, "m_wLureAbility"), Three(s.m_wLureAbilityValue, "m_wLureAbilityValue"),
              Three(s.m_wLureLock, "m_wLureLock"), s.m_flagUpgradeLure};
    case 4:
      return {4, Three(s.m_wLineAbility, "m_wLineAbility"), Three(s.m_wLineAbilityValue, "m_wLineAbilityValue"),
              Three(s.m_wLineLock, "m_wLineLock"), s.m_flagUpgradeLine};
    // Stopping other kinds here lets default stand for kind 4 in the Save methods.
    default: throw std::out_of_range("smelting kind " + std::to_string(kind) + " is outside 1 to 4");
  }
}

int SmeltingKind::LockCount() const {
  int count = 0;
  for (bool locked : locks) count += locked ? 1 : 0;
  return count;
}

// A type and its value are rolled as a pair, so both are saved.
void SmeltingKind::SaveOptions(PlayerViewModel& player) const {
  switch (kind) {
    case 1: player.SaveRodAbility(); player.SaveRodAbilityValue(); break;
    case 2: player.SaveRealAbility(); player.SaveRealAbilityValue(); break;
    case 3: player.SaveLureAbility(); player.SaveLureAbilityValue(); break;
    default: player.SaveLineAbility(); player.SaveLineAbilityValue(); break;
  }
}

void SmeltingKind::SaveLocks(PlayerViewModel& player) const {
  switch (kind) {
    case 1: player.SaveRodLock(); break;
    case 2: player.SaveRealLock(); break;
    case 3: player.SaveLureLock(); break;
    default: player.SaveLineLock(); break;
  }
}

void SmeltingKind::SaveUpgrade(PlayerViewModel& player) const {
  switch (kind) {
    case 1: player.SaveUpgradeRod(); break;
    case 2: player.SaveUpgradeReel(); break;
    case 3: player.SaveUpgradeLure(); break;
    default: player.SaveUpgradeLine(); break;
  }
}
