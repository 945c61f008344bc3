#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/navigation/BackEvent.h"

namespace BaseFrame {

// A popup or back handler over the older navigator's screen; `view` is none for a bare handler.
struct ViewDesc {
  BackEvent backEvent;
  eng::Ref<eng::Transform> view;
};

}  // namespace BaseFrame
