/*
 * Holds the fixed table of level-up rewards, where each row joins the reward's terms to the player
 * flag that marks it collected and the counter method that saves it.
 */
#include "lobby/LevelUpPackageReward.h"

const std::array<LevelUpPackageReward, LevelUpPackageReward::kCount>& LevelUpPackageReward::All() {
  using I = PlayerInfoGroupBundle;
  using C = PlayerCounters;
  // The row at index i has num i + 1: index 6 is reward 7, pack 2, level 70, 5000000 coins. Keep a
  // row's flag and save method on the same suffix, here 02_01.
  static const std::array<LevelUpPackageReward, kCount> kRewards = {{
      {1, 1, 10, 35000, &I::m_flagLevelUpPack01_01, &C::SaveInAppLevelUpPackBuy01_01},
      {2, 1, 20, 100000, &I::m_flagLevelUpPack01_02, &C::SaveInAppLevelUpPackBuy01_02},
      {3, 1, 30, 300000, &I::m_flagLevelUpPack01_03, &C::SaveInAppLevelUpPackBuy01_03},
      {4, 1, 40, 1000000, &I::m_flagLevelUpPack01_04, &C::SaveInAppLevelUpPackBuy01_04},
      {5, 1, 50, 2000000, &I::m_flagLevelUpPack01_05, &C::SaveInAppLevelUpPackBuy01_05},
      {6, 1, 60, 3000000, &I::m_flagLevelUpPack01_06, &C::SaveInAppLevelUpPackBuy01_06},
      {7, 2, 70, 5000000, &I::m_flagLevelUpPack02_01, &C::SaveInAppLevelUpPackBuy02_01},
      {8, 2, 80, 7500000, &I::m_flagLevelUpPack02_02, &C::SaveInAppLevelUpPackBuy02_02},
      {9, 3, 90, 10000000, &I::m_flagLevelUpPack03_01, &C::SaveInAppLevelUpPackBuy03_01},
      {10, 3, 100, 15000000, &I::m_flagLevelUpPack03_02, &C::SaveInAppLevelUpPackBuy03_02},
  }};
  return kRewards;
}
