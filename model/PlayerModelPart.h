#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "data/persist/PersistedEntries.h"
#include "model/PlayerModelCore.h"

// Base of each feature of the player model: the shared core, short ways to its groups, and the
// persisted-entry table through which every value is saved and loaded.
class PlayerModelPart {
 protected:
  explicit PlayerModelPart(PlayerModelCore& core) : core_(core) {}
  PlayerModelPart(const PlayerModelPart&) = delete;
  PlayerModelPart& operator=(const PlayerModelPart&) = delete;

  PlayerModelCore& core_;

  PlayerBundleV1& Bundle() const { return *core_.PlayerBundle; }
  PlayerGroupBundle& Player() const { return Bundle().PlayerGroup; }
  PlayerInfoGroupBundle& Info() const { return Bundle().PlayerInfoGroup; }
  GameSystemGroupBundle& System() const { return Bundle().GameSystemGroup; }
  GameInfoGroupBundle& GameInfo() const { return Bundle().GameInfo; }
  SaveDataGroupBundle& Keys() const { return Bundle().SaveDataGroup; }
  TimeCheatGroupBundle& EndTimes() const { return Bundle().TimeCheatGroup; }
  AdGroupBundle& Ads() const { return Bundle().AdGroup; }
  SmeltingGroupBundle& Smelting() const { return Bundle().SmeltingGroup; }

  // Writes the field (and a timer's end time) under its entry.
  void Save(ePlayerEntry entry, std::size_t index = 0) const { PersistedEntries::Save(entry, Bundle(), index); }
  // Reads the entry into its field (and a timer's end time into memory).
  void Load(ePlayerEntry entry, std::size_t index = 0) const { PersistedEntries::Load(entry, Bundle(), index); }
  // The stored value in the field's type, the loader's default when missing; nothing is assigned.
  template <class T>
  T Read(ePlayerEntry entry, std::size_t index = 0) const {
    const EntryValue value = PersistedEntries::Get(entry).Read(Bundle(), index);
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
      return std::get<T>(value);
    } else {
      return static_cast<T>(std::get<std::int64_t>(value));
    }
  }
  // A timer's end time only, read into memory (now when none is stored).
  void LoadEndTime(ePlayerEntry timer) const { PersistedEntries::Get(timer).EndTime()->Load(Bundle()); }
  // Key-list position of item `id` numbered from `firstId`; outside the list it is the
  // caller's error (std::out_of_range).
  std::size_t Position(ePlayerEntry entry, int id, int firstId, const char* what) const;
};
