#pragma once

// Special buff of the player group; Max means none.
enum class SpecialBuff : int {
  FreeNeedle = 0,
  Rod = 1,
  Reel = 2,
  Line = 3,
  Max = 4,
};
