/*
 * Compares the record's reward number with the treasure book's list and sends the touch down the
 * treasure or the normal-item path of the fight model.
 */
#include "fishing/SecretDrop.h"

#include "data/bundle/PlayerBundleV1.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"

namespace {

constexpr int kSecondRewardTreasureOdds = 16;  // a draw of 0 in 0..15 gives a treasure

}  // namespace

bool SecretDrop::GivesTreasure(int nRewardNumber, const std::vector<int>& rewardNumbers) {
  // Tested before the draw, so a number that fills both places is a sure treasure; an empty list
  // ends in false.
  if (!rewardNumbers.empty() && nRewardNumber == rewardNumbers[0]) return true;
  if (rewardNumbers.size() > 1 && nRewardNumber == rewardNumbers[1])
    return eng::Random::Range(0, kSecondRewardTreasureOdds) == 0;
  return false;
}

void SecretDrop::Touch(FightingViewModel& fm) {
  if (GivesTreasure(fm.m_GameSystem->m_rewardGetNum, fm.Bundle().TreasureBookGroup.m_wRewardTreasureNum)) {
    fm._flagGoReady = true;
    fm.GetTreasure();
  } else {
    fm.GetNormalItem();
  }
}
