#pragma once

// Kind of a smelting option.
enum class eAbility : int {
  Atk = 1,
  RealSpeed = 2,
  StkDmg = 3,
  Line = 4,
  NoEscape = 5,
  StkTime = 6,
  Xp = 7,
  Coin = 8,
  MAX = 9,
};
