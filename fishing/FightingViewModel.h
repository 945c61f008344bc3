#pragma once
#include "fishing/BaseViewModel.h"

// The fight model of one cast. Only what the navigator sets is here; the fishing layer adds the rest.
class FightingViewModel : public BaseViewModel {
 public:
  bool IsInGameUI = false;  // the in-game page is the screen pushed last
};
