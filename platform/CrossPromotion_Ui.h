#pragma once
#include "engine/core/Behaviour.h"

namespace eng {
class Transform;
}

// The cross-promotion popup: the promoted app's banner with a store button and a close button.
// Both buttons close the panel; the store button first opens the app's store page.
class CrossPromotion_Ui : public eng::Behaviour {
 public:
  // Builds the popup over the canvas with the loaded banner; none when no banner was loaded.
  static CrossPromotion_Ui* Open(eng::Transform& canvas);

  void Button_FreeDownLoadLink();
  void Button_CloseObj();
};
