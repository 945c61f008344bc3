#pragma once
#include <cstdint>
#include <vector>

#include "data/define/Define.h"

// Current and multiplayer map, sky time and three per-map arrays of Define::MAXMAP slots (index map id - 1).
struct MapInfoGroupBundle {
  static constexpr const char* TypeName = "MapInfoGroupBundle";

  std::uint16_t m_wMapID = 1;
  std::uint16_t m_wMultiMapID = 1;
  float m_fSkyTime = 0;
  std::vector<std::uint16_t> m_wRarityScore = std::vector<std::uint16_t>(Define::MAXMAP, 0);
  std::vector<std::uint16_t> m_wSuccessCount = std::vector<std::uint16_t>(Define::MAXMAP, 0);
  std::vector<std::uint16_t> m_wMapWorkmanship = std::vector<std::uint16_t>(Define::MAXMAP, 0);

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_wMapID", self.m_wMapID);
    visit("m_wMultiMapID", self.m_wMultiMapID);
    visit("m_fSkyTime", self.m_fSkyTime);
    visit("m_wRarityScore", self.m_wRarityScore);
    visit("m_wSuccessCount", self.m_wSuccessCount);
    visit("m_wMapWorkmanship", self.m_wMapWorkmanship);
  }
};
