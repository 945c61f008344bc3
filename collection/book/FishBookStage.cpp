/*
 * Holds the rules of the reward stages: how many catches each needs, what it pays and which comes
 * next.
 */
#include "collection/book/FishBookStage.h"

#include <algorithm>

#include "data/tables/tbl_fishBook.h"

namespace {
constexpr int kTargets[] = {5, 7, 10};
}

// A stage past the last has target 0, which IsDue treats as never due.
int FishBookStage::Target(std::uint16_t stage) { return stage <= kLastStage ? kTargets[stage] : 0; }

int FishBookStage::RewardValue(const tbl_fishBook& row, std::uint16_t stage) {
  switch (stage) {
    case 0:
      return row.nReward_Value_1;
    case 1:
      return row.nReward_Value_2;
    case 2:
      return row.nReward_Value_3;
    default:
      return 0;
  }
}

// The last stage follows itself, so its reward can be earned repeatedly.
std::uint16_t FishBookStage::Next(std::uint16_t stage) { return std::min<std::uint16_t>(stage + 1, kLastStage); }

bool FishBookStage::IsDue(std::uint16_t stage, int catches) {
  const int target = Target(stage);
  return target > 0 && catches >= target;
}

std::string FishBookStage::CountLabel(std::uint16_t stage, int catches) {
  return std::to_string(catches) + "/" + std::to_string(Target(stage));
}
