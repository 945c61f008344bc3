#pragma once
#include "engine/math/Vector3.h"

// How a school swims: the box its waypoints are drawn in (school units, centred on the school;
// x across the tank, y into it, z up), the speed band and how it is reached, and where new fish
// come in relative to the school.
struct AquaSchoolSettings {
  eng::Vector3 spawnArea{3, 10, 3};
  float speedMultiplier = 2;
  float minSpeed = 0.5f;     // school units a second, before the multiplier
  float maxSpeed = 1.1f;
  float minDamping = 0.5f;   // turn rate towards the waypoint, per second
  float maxDamping = 5.0f;
  float acceleration = 0.01f;  // speed gained per 60th of a second
  float brake = 0.002f;        // speed lost per 60th of a second near the waypoint
  bool triggerSchoolWaypoint = false;  // a fish arriving moves the whole school's centre
  bool forceFishWaypoints = false;     // arriving fish always draw a new waypoint at once
  bool autoRandomPosition = true;      // waypoints are drawn anywhere in the area
  eng::Vector3 positionBuffer{0, 0, 0};  // where new fish appear; zero: anywhere in the area

  // The tank's everyday swim, also what the feeding show returns to.
  static AquaSchoolSettings Kept();
  // One species packed tight, coming in from one side.
  static AquaSchoolSettings Demo(bool fromLeft);
  // Everyone crowding the feed.
  static AquaSchoolSettings Feeding();
};
