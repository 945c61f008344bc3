#pragma once
#include "engine/math/Vector3.h"

namespace eng {
class Animation;
}

// The camera clips of a cast, on the camera's rig: the lobby's settle, the throw, the bite's shake, the hook set, the
// lean while reeling, the strike shake, the landing and the three failures. Each moves the rig
// about its resting point and ends there.
class InGameCameraClips {
 public:
  static void AddTo(eng::Animation& rig, eng::Vector3 rest);
};
