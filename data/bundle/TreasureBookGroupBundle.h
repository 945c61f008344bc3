#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// Per-treasure counts and first-get flags (absent until GenerateNew), the four chapter buffs (TreasureBuff), marks and two reward numbers.
struct TreasureBookGroupBundle {
  static constexpr const char* TypeName = "TreasureBookGroupBundle";

  std::optional<std::vector<std::uint16_t>> m_wTreasureCount;
  std::vector<std::uint16_t> m_wTreasureBuff{0, 0, 0, 0};
  bool m_flagTreasureNew = false;
  bool m_flagTreasureCheck = false;
  std::vector<int> m_wRewardTreasureNum{0, 0};
  std::optional<std::vector<bool>> m_wTreasureFirstGet;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_wTreasureCount", self.m_wTreasureCount);
    visit("m_wTreasureBuff", self.m_wTreasureBuff);
    visit("m_flagTreasureNew", self.m_flagTreasureNew);
    visit("m_flagTreasureCheck", self.m_flagTreasureCheck);
    visit("m_wRewardTreasureNum", self.m_wRewardTreasureNum);
    visit("m_wTreasureFirstGet", self.m_wTreasureFirstGet);
  }
};
