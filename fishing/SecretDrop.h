#pragma once
#include <vector>

class FightingViewModel;

// The drop item of a secret catch, touched on the result card: the game-system record's reward
// number decides between a treasure of the treasure book and a plain coin or M-coin reward.
struct SecretDrop {
  // The first reward number always gives a treasure, the second one time in 16, any other never.
  static bool GivesTreasure(int nRewardNumber, const std::vector<int>& rewardNumbers);
  // The drop was touched: a treasure (closing its popup returns to Ready) or a plain reward.
  static void Touch(FightingViewModel& fm);
};
