#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/aquarium/AquaSlot.h"

// What the aquarium save holds: the kept fish, the feed stock and the seven tanks. The model
// reads a save into a copy of this and takes the copy only when the whole text has read.
struct AquaSaveData {
  static constexpr int kTankCount = 7;
  static constexpr std::size_t kHeadFields = 3;      // fish count, feed stock, lobby full mark
  static constexpr std::size_t kFieldsPerTank = 5;
  static constexpr int kFreshSlots = 10;
  static constexpr int kFreshFishFood = 3;

  std::vector<AquaSlot> _slotList;                       // every tank's fish, in insertion order
  int m_FishFood = kFreshFishFood;                       // feed units, shared by all tanks
  bool m_FishingSceneFullMark = false;                   // every tank full or not owned
  std::array<bool, kTankCount> m_ActiveAqua{};           // tank owned; tank 0 always
  std::array<bool, kTankCount> m_SelectSceneFullMark{};  // tank has no free slot
  std::array<int, kTankCount> m_MaxSlotNum{};            // fish slots of the tank
  std::array<std::string, kTankCount> m_FeedBtnCoolTimeDate;  // last free feeding, date-time text
  std::array<std::uint32_t, kTankCount> m_FeedBtnCoolTime{};  // seconds to the next free feeding

  // A fresh aquarium: tank 0 owned, 10 slots each, free feeding ready, 3 feed.
  static AquaSaveData Fresh();
  // The ';'-joined save text: 38 + 12 x fish fields, tank 0 written as owned.
  std::string ToText() const;
};
