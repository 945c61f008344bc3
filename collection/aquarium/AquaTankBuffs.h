#pragma once
#include <array>
#include <cstdint>

class BF_Table;

// The four buffs owned tanks give: attack, reel speed (%), striking damage (%), line (m). Each
// owned tank from 1 to 6 sets some of them from fixed aquarium rows, taking the tanks before it
// as owned (tanks are bought in order); a later tank overwrites what an earlier one set.
class AquaTankBuffs {
 public:
  enum Index { Attack = 0, ReelSpeed = 1, StrikingDamage = 2, Line = 3 };

  static std::array<std::uint16_t, 4> Of(const BF_Table& tables, const std::array<bool, 7>& owned);
};
