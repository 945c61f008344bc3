#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Per-fish arrays (index fish id - 1) and per-map book-reward flags (index map id - 1); absent until GenerateNew makes them.
struct FishBookGroupBundle {
  static constexpr const char* TypeName = "FishBookGroupBundle";

  std::optional<std::vector<std::uint16_t>> m_wFishCount;
  std::optional<std::vector<float>> m_fFishBestLength;
  std::optional<std::vector<std::uint16_t>> m_wFishRankingPoint;
  std::optional<std::vector<std::optional<std::string>>> m_szFishDate;
  std::optional<std::vector<std::uint16_t>> m_wFishMoney;
  std::optional<std::vector<std::uint16_t>> m_wFishBookCount;
  std::optional<std::vector<bool>> m_flagBookReward;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_wFishCount", self.m_wFishCount);
    visit("m_fFishBestLength", self.m_fFishBestLength);
    visit("m_wFishRankingPoint", self.m_wFishRankingPoint);
    visit("m_szFishDate", self.m_szFishDate);
    visit("m_wFishMoney", self.m_wFishMoney);
    visit("m_wFishBookCount", self.m_wFishBookCount);
    visit("m_flagBookReward", self.m_flagBookReward);
  }
};
