#pragma once
#include <cstdint>
#include <string>

struct tbl_fishBook;

// The fish book's reward stages: 5 catches pay the first reward, 7 more the second, then every 10
// the third again. A stage outside 0 to 2 (a bad save) pays nothing.
class FishBookStage {
 public:
  static constexpr std::uint16_t kLastStage = 2;

  // Catches the stage needs; 0 for a stage that pays nothing.
  static int Target(std::uint16_t stage);
  static int RewardValue(const tbl_fishBook& row, std::uint16_t stage);
  static std::uint16_t Next(std::uint16_t stage);
  static bool IsDue(std::uint16_t stage, int catches);
  // "4/5", "0/7", "9/10".
  static std::string CountLabel(std::uint16_t stage, int catches);
};
