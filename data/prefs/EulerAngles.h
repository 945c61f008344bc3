#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// The Euler angles (degrees, 0 to 360) that eng::Quaternion::Euler turns back into the
// same rotation: Z, then X, then Y.
class EulerAngles {
 public:
  static eng::Vector3 Of(const eng::Quaternion& q);
};
