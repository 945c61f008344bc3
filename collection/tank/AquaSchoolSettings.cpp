/*
 * Each preset starts from the header's defaults and overwrites what differs, so Feeding keeps the
 * default waypoint flags and zero entry point.
 */
#include "collection/tank/AquaSchoolSettings.h"

AquaSchoolSettings AquaSchoolSettings::Kept() { return AquaSchoolSettings{}; }

AquaSchoolSettings AquaSchoolSettings::Demo(bool fromLeft) {
  AquaSchoolSettings s;
  s.spawnArea = {1, 1, 1};
  s.speedMultiplier = 2;
  s.minSpeed = 0.5f;
  s.maxSpeed = 1.1f;
  s.minDamping = 1.0f;
  s.maxDamping = 0.5f;
  s.acceleration = 0.01f;
  s.brake = 0.002f;
  s.triggerSchoolWaypoint = s.forceFishWaypoints = s.autoRandomPosition = true;
  // Ten units to one side and 15 on z, which is the upward axis here.
  s.positionBuffer = {fromLeft ? -10.0f : 10.0f, 0, 15};
  return s;
}

AquaSchoolSettings AquaSchoolSettings::Feeding() {
  AquaSchoolSettings s;
  s.spawnArea = {1, 1, 0.8f};
  s.speedMultiplier = 0.5f;
  s.minSpeed = 0.3f;
  s.maxSpeed = 4.3f;
  s.minDamping = 1.0f;
  s.maxDamping = 3.7f;
  s.acceleration = 0.0075f;
  s.brake = 0.0021f;
  return s;
}
