#pragma once
#include <cstdint>
#include <vector>

// The aquarium wave flag and the four aquarium buffs (AquariumBuff).
struct AquaGroupBundle {
  static constexpr const char* TypeName = "AquaGroupBundle";

  bool m_flagAquaWave = false;
  std::vector<std::uint16_t> m_AquariumBuff{0, 0, 0, 0};

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_flagAquaWave", self.m_flagAquaWave);
    visit("m_AquariumBuff", self.m_AquariumBuff);
  }
};
