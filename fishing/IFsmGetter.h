#pragma once

class InGameFsm;

// How the views reach the in-game state machine; the in-game page answers it.
class IFsmGetter {
 public:
  virtual ~IFsmGetter() = default;
  virtual InGameFsm* GetFsm() = 0;
};
