#pragma once
#include "engine/math/Vector2.h"

namespace BaseFrame {

// A UI element's size on one platform.
struct PlatformInfo {
  eng::Vector2 Size{};
};

}  // namespace BaseFrame
