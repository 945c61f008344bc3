#pragma once

// Index of an aquarium buff by equipment kind.
enum class AquariumBuff : int {
  Rod = 0,
  Reel = 1,
  Lure = 2,
  Line = 3,
};
