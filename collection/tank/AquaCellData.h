#pragma once
#include <cstdint>

#include "collection/aquarium/AquaSlot.h"

// One cell's data: its place in the list and the fish it shows (fish id 0: an empty slot,
// kAddSlotFishId: the add-slot cell).
struct AquaCellData {
  static constexpr std::uint16_t kAddSlotFishId = 9999;

  int m_Index = 0;
  std::uint32_t m_dwKey = 0;
  AquaSlot m_pAquaSaveTemplate;
};
