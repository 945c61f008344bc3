#pragma once
#include "engine/ui/CanvasScaler.h"

namespace BaseFrame {

// A canvas's reference resolution and match mode on one platform.
struct PlatformScaler {
  int Width = 720;
  int Height = 1280;
  eng::CanvasScaler::ScreenMatchMode MatchMode = eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace BaseFrame
