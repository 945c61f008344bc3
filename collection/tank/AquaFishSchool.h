#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "collection/tank/AquaFishLook.h"
#include "collection/tank/AquaSchoolSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class AquaSchoolFish;

// The aquarium's school: the kept fish of the open tank (or a demonstration school of one
// species) swimming between waypoints drawn in the spawn area, and the feeding show that crowds
// them at the feed for ten seconds. Nothing of it is saved: the page rebuilds it from the model.
class AquaFishSchool : public eng::Behaviour {
 public:
  // How school units map to the world: across, up and into the tank.
  // Up, the everyday area reaches from just above the sand to just below the header.
  static constexpr eng::Vector3 kUnitScale{2.8f, 0.75f, 1.0f};
  static constexpr float kFeedingSeconds = 10;
  static constexpr int kDemoFewest = 30;
  static constexpr int kDemoMostEnd = 60;  // exclusive
  static constexpr const char* kFishParentName = "AquaFish";
  static constexpr const char* kModelName = "Model";

  enum class Grouping { School, Group, Leave };  // what new fish are parented to, after AquaFish

  AquaSchoolSettings settings = AquaSchoolSettings::Kept();
  Grouping grouping = Grouping::Leave;
  bool m_isNowFeeding = false;
  int fishCount = 0;

  // One kept fish, named by its slot index; `look` sizes and marks it.
  void ZRAddFish(int index, std::uint16_t fishId, bool special, const AquaFishLook& look = {});
  // A demonstration school of 30 to 59 fish of one species, none special.
  void ZRAddFishDemo(int fishId);
  void ZRAllRemoveFish();
  // (Re)starts the ten-second feeding show.
  void ZRFeeding();
  // Every fish heads for a new random waypoint at once.
  void ZRSetRandomWaypointPosition();

  const std::vector<eng::Ref<AquaSchoolFish>>& Fish() const { return fish_; }
  // Steers every fish `seconds` on; Update calls it with the frame's delta.
  void Step(float seconds);
  // Where a point in school units is in the world.
  eng::Vector3 ToWorld(eng::Vector3 local) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::Routine OnFeeding();
  eng::Transform* FishParent();
  eng::Vector3 RandomWaypoint() const;
  eng::Vector3 EntryPoint() const;
  void Steer(AquaSchoolFish& fish, float seconds);
  static void Face(AquaSchoolFish& fish);
  // Keeps the area and speeds of `motion`, the flags and entry point of the current settings.
  void TakeMotion(const AquaSchoolSettings& motion);

  std::vector<eng::Ref<AquaSchoolFish>> fish_;
  eng::Ref<eng::GameObject> group_;
  eng::Vector3 centre_;  // the school's own waypoint, school units
};
