#pragma once
#include <array>

#include "data/bundle/PlayerInfoGroupBundle.h"
#include "model/PlayerCounters.h"

// One coin reward of the level-up packages: collectable once its pack is bought and its level reached.
struct LevelUpPackageReward {
  int num;    // 1..10, the collect handler's argument and the order of the buttons
  int pack;   // 1..3
  int level;  // level required
  int coins;
  bool PlayerInfoGroupBundle::*collected;
  void (PlayerCounters::*save)();

  static constexpr int kCount = 10;
  static const std::array<LevelUpPackageReward, kCount>& All();
};
