#pragma once

// State of a multiplayer match.
enum class eMultiGameState : int {
  Init = 0,
  RadyCount = 1,
  Start = 2,
  Playing = 3,
  Holding = 4,
  FinishCount = 5,
  Finish = 6,
  FinishWin = 7,
  FinishFail = 8,
};
