#pragma once

namespace eng {

// One key of a curve; tangents are slopes (value per second). An infinite outgoing tangent holds
// the value until the next key.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

}  // namespace eng
