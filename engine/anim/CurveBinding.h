#pragma once
#include <string>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationCurve.h"

namespace eng {

// One curve of a clip and what it drives. `path` names a descendant of the player's object
// ("a/b"), empty for the object itself.
struct CurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Float;
  std::string floatName;  // for AnimatedProperty::Float
  AnimationCurve curve;
};

}  // namespace eng
