#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}
class AquaFishSchool;

// One fish of a school: where it is and where it heads, in school units, and its model. The
// school steers every fish in one pass (AquaFishSchool::Step).
class AquaSchoolFish : public eng::Component {
 public:
  eng::Ref<AquaFishSchool> school;
  eng::Ref<eng::Transform> model;  // the "Model" child the fish table's factory built
  eng::Vector3 position;           // school units
  eng::Vector3 heading{1, 0, 0};   // unit direction of travel
  eng::Vector3 waypoint;
  float speed = 0;        // school units a second, before the multiplier
  float cruiseSpeed = 1;  // drawn from the school's speed band
  float damping = 1;      // drawn from the school's damping band
  bool inTank = false;    // has reached the area once; from then on the glass holds it
};
