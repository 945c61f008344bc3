#pragma once
#include <functional>
#include <cstdint>
#include <string>

// What the fight asks of the outside services (analytics, ads, games service). The platform wires
// them when its services start; one left empty does nothing, and a missing ad counts as closed.
struct FightHooks {
  std::function<void(const std::string& name)> logAppEvent;
  std::function<void(std::function<void()> closed)> showFullScreenAd;
  std::function<void(const std::string& achievement)> reportAchievement;  // progress 100
  std::function<void(std::uint32_t total)> reportRankingScore;

  static FightHooks& Installed();
};
