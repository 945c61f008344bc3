#pragma once
#include "engine/core/Behaviour.h"

// The popup hub's more-games button: the more-games scene when the list allows it, else the maker's
// developer page on the store.
class Moregame_ui : public eng::Behaviour {
 public:
  void Button_GotoMoreGame();
};
