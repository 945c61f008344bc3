#pragma once

// Index of a treasure-book buff by equipment kind.
enum class TreasureBuff : int {
  Rod = 0,
  Reel = 1,
  Lure = 2,
  Line = 3,
};
