/*
 * Moves the aquarium's fish as a loose school. ZRAddFish creates a fish with its model, start,
 * waypoint and speeds; from then on Update steers each one, turns its model and writes its world
 * position. Positions, waypoints and the shared centre are in school units, and ToWorld converts
 * them at the end. Feeding is a timed routine that swaps the motion settings and later swaps them
 * back. Speeds are drawn from `settings` when a fish is added, so the settings must be in place
 * first.
 */
#include "collection/tank/AquaFishSchool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "collection/tank/AquaSchoolFish.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace {

constexpr float kModelScale = 2.4f;  // the fishing spot's models are made for a nearer camera
constexpr float kFramesPerSecond = 60;  // acceleration and brake are given per frame at 60
constexpr float kArriveRadius = 0.2f;   // school units
constexpr float kSlowRadius = 0.8f;     // braking starts here
constexpr float kTiltDegrees = 25;
constexpr float kGlass = 1.1f;      // the tank's walls, as a share of the half area
constexpr float kWallTurn = 3;      // turn rate, per second, of a fish outside its area
constexpr const char* kFeedingRoutine = "OnFeeding";

float Between(float a, float b) { return eng::Random::Range(a, b); }

}  // namespace

// ZRFeeding starts the routine by this name, so Awake has to run before the first feeding.
void AquaFishSchool::Awake() { RegisterRoutine(kFeedingRoutine, [this] { return OnFeeding(); }); }

void AquaFishSchool::Update() { Step(eng::Time::deltaTime()); }

eng::Vector3 AquaFishSchool::ToWorld(eng::Vector3 local) const {
  // Uses the school's position but not its rotation or scale; kUnitScale alone sets the size of a
  // school unit.
  return transform()->position() + eng::Vector3::Scale(local, kUnitScale);
}

eng::Transform* AquaFishSchool::FishParent() {
  eng::Transform* self = transform();
  if (eng::Transform* found = self->Find(kFishParentName)) return found;
  return eng::GameObject::Create(kFishParentName, self)->transform();
}

eng::Vector3 AquaFishSchool::RandomWaypoint() const {
  const eng::Vector3 half = settings.spawnArea * 0.5f;
  // Without random positions each waypoint is the centre itself. Otherwise a spawn area 8 wide
  // gives x from -4 to 4 around the centre.
  if (!settings.autoRandomPosition) return centre_;
  return centre_ + eng::Vector3{Between(-half.x, half.x), Between(-half.y, half.y), Between(-half.z, half.z)};
}

eng::Vector3 AquaFishSchool::EntryPoint() const {
  // A zero buffer stands for no entry point, and the fish starts somewhere in its area. Any other
  // value is a world offset from the school, divided by the unit scale because ToWorld multiplies
  // by it again.
  if (settings.positionBuffer == eng::Vector3::zero()) return RandomWaypoint();
  return eng::Vector3::Scale(settings.positionBuffer, {1 / kUnitScale.x, 1 / kUnitScale.y, 1 / kUnitScale.z});
}

void AquaFishSchool::ZRAddFish(int index, std::uint16_t fishId, bool special, const AquaFishLook& look) {
  if (grouping == Grouping::Group && !group_) group_ = eng::GameObject::Create("FishGroup", transform());
  eng::GameObject* go = eng::GameObject::Create(std::to_string(index), FishParent());
  auto* fish = go->AddComponent<AquaSchoolFish>();
  fish->school = this;
  if (eng::GameObject* model = BF_Table::Instance().CreateFishObj(fishId, special)) {
    model->SetName(kModelName);
    model->transform()->SetParent(go->transform(), false);
    model->transform()->SetLocalPosition(eng::Vector3::zero());
    look.ApplyTo(*model, kModelScale);
    fish->model = model->transform();
  } else {
    // A fish without a model stays in the school: it is counted and steered, and Face skips it.
    eng::Log::Warning(eng::LogCategory::Contents, "The aquarium's fish " + std::to_string(fishId) + " has no model");
  }
  fish->position = EntryPoint();
  fish->waypoint = RandomWaypoint();
  // Drawn per fish, so the school does not move in lockstep.
  fish->cruiseSpeed = Between(settings.minSpeed, settings.maxSpeed);
  fish->damping = Between(settings.minDamping, settings.maxDamping);
  fish->speed = fish->cruiseSpeed;
  fish->heading = eng::Random::value() > 0.5f ? eng::Vector3::right() : -eng::Vector3::right();
  fish_.emplace_back(fish);
  ++fishCount;
  if (grouping == Grouping::School) go->transform()->SetParent(transform(), true);
  if (grouping == Grouping::Group && group_) go->transform()->SetParent(group_->transform(), true);
  Face(*fish);
  // Set last and in world space, so the choice of parent above does not affect where the fish
  // appears.
  go->transform()->SetPosition(ToWorld(fish->position));
}

void AquaFishSchool::ZRAddFishDemo(int fishId) {
  ZRAllRemoveFish();
  // Replaces the settings as a whole before the loop, because ZRAddFish reads its speeds and
  // waypoints from them.
  settings = AquaSchoolSettings::Demo(eng::Random::value() <= 0.5f);
  const int count = eng::Random::Range(kDemoFewest, kDemoMostEnd);
  // The species' build, young enough that a packed school still shows its fish; no halo, as
  // none of them is the player's to sell.
  AquaFishLook look = AquaFishLook::OfKind(BF_Table::Instance().GetTblFishInfo(static_cast<std::uint16_t>(fishId)));
  look.scale = AquaFishLook::kYoungest;
  look.fullyGrown = false;
  for (int i = 0; i < count; ++i) ZRAddFish(i, static_cast<std::uint16_t>(fishId), false, look);
}

void AquaFishSchool::ZRAllRemoveFish() {
  for (const auto& fish : fish_) {
    // References can be empty here, as in the other loops over the list, so each is tested before
    // use.
    if (fish) eng::Destroy(fish->gameObject());
  }
  fish_.clear();
  fishCount = 0;
}

void AquaFishSchool::ZRFeeding() {
  // Feeding again starts the full time over. If the earlier run went on, its end would bring the
  // calm motion back in the middle of the new feeding.
  StopRoutine(kFeedingRoutine);
  StartRoutine(kFeedingRoutine);
}

void AquaFishSchool::ZRSetRandomWaypointPosition() {
  for (const auto& fish : fish_) {
    if (fish) fish->waypoint = RandomWaypoint();
  }
}

void AquaFishSchool::TakeMotion(const AquaSchoolSettings& motion) {
  // Copies just the motion fields, so the entry point and the waypoint switches keep their values.
  AquaSchoolSettings next = settings;
  next.spawnArea = motion.spawnArea;
  next.speedMultiplier = motion.speedMultiplier;
  next.minSpeed = motion.minSpeed;
  next.maxSpeed = motion.maxSpeed;
  next.minDamping = motion.minDamping;
  next.maxDamping = motion.maxDamping;
  next.acceleration = motion.acceleration;
  next.brake = motion.brake;
  settings = next;
  for (const auto& fish : fish_) {
    if (!fish) continue;
    // The fish's current speed is left alone. In Steer it climbs to a higher cruise speed step by
    // step, while a lower one caps it at once when the fish is far from its waypoint.
    fish->cruiseSpeed = Between(settings.minSpeed, settings.maxSpeed);
    fish->damping = Between(settings.minDamping, settings.maxDamping);
  }
}

eng::Routine AquaFishSchool::OnFeeding() {
  m_isNowFeeding = true;
  // Comes before the new waypoints, since they are drawn from the spawn area set here and around
  // the centre reset below. After the wait waypoints are not redrawn; each fish finishes its
  // current leg first.
  TakeMotion(AquaSchoolSettings::Feeding());
  centre_ = eng::Vector3::zero();
  ZRSetRandomWaypointPosition();
  co_await eng::WaitForSeconds(kFeedingSeconds);
  TakeMotion(AquaSchoolSettings::Kept());
  m_isNowFeeding = false;
}

void AquaFishSchool::Step(float seconds) {
  for (const auto& ref : fish_) {
    AquaSchoolFish* fish = ref.get();
    if (!fish) continue;
    Steer(*fish, seconds);
    Face(*fish);
    fish->transform()->SetPosition(ToWorld(fish->position));
  }
}

void AquaFishSchool::Steer(AquaSchoolFish& fish, float seconds) {
  const eng::Vector3 to = fish.waypoint - fish.position;
  const float distance = to.magnitude();
  // Arriving takes up the whole step: the fish gets a new waypoint and moves on in the next one.
  // The early return also keeps the division by `distance` below away from zero.
  if (distance < kArriveRadius) {
    fish.waypoint = RandomWaypoint();
    if (settings.triggerSchoolWaypoint) {
      const eng::Vector3 quarter = settings.spawnArea * 0.25f;
      // The centre wanders within the middle half of the area: a width of 8 gives -2 to 2. The
      // arriving fish drew its waypoint above, so it still heads for a place around the old
      // centre.
      centre_ = {Between(-quarter.x, quarter.x), Between(-quarter.y, quarter.y), Between(-quarter.z, quarter.z)};
    }
    if (settings.forceFishWaypoints) fish.cruiseSpeed = Between(settings.minSpeed, settings.maxSpeed);
    return;
  }
  const eng::Vector3 wanted = to / distance;
  // The small margin keeps a fish on the very edge, or in an area with no depth, from counting as
  // outside through rounding.
  const eng::Vector3 half = settings.spawnArea * 0.5f + eng::Vector3{1e-3f, 1e-3f, 1e-3f};
  const eng::Vector3 off = fish.position - centre_;
  const bool outside = std::abs(off.x) > half.x || std::abs(off.y) > half.y || std::abs(off.z) > half.z;
  if (!outside) fish.inTank = true;
  // Out of its area a fish turns back quickly, so a slow turner does not swim through the glass.
  const float rate = outside ? std::max(std::abs(fish.damping), kWallTurn) : std::abs(fish.damping);
  // At 60 frames a second a damping of 1 turns the heading about 0.017 of the way per step, and
  // the wall rate of 3 turns it 0.05. The clamp stops a long frame from overshooting the wanted
  // heading.
  const float turn = std::clamp(rate * seconds, 0.0f, 1.0f);
  const eng::Vector3 heading = eng::Vector3::Lerp(fish.heading, wanted, turn);
  // Blending two opposite headings can come out near zero, which has no direction; the old heading
  // is kept for that step.
  if (heading.magnitude() > 1e-4f) fish.heading = heading.normalized();
  const float frames = seconds * kFramesPerSecond;
  if (distance < kSlowRadius) {
    // Braking stops at half the minimum speed, so that a slowed fish still has the pace to reach
    // its waypoint.
    fish.speed = std::max(settings.minSpeed * 0.5f, fish.speed - settings.brake * frames);
  } else {
    fish.speed = std::min(fish.cruiseSpeed, fish.speed + settings.acceleration * frames);
  }
  fish.position += fish.heading * (fish.speed * settings.speedMultiplier * seconds);
  if (!fish.inTank) return;  // a fish coming in from outside swims in first
  // A half width of 4 lets the fish go about 4.4 from the centre before it is held. Since inTank
  // is not cleared here, the limit holds from the first time the fish is inside.
  const eng::Vector3 glass = half * kGlass;
  fish.position = centre_ + eng::Vector3{std::clamp(fish.position.x - centre_.x, -glass.x, glass.x),
                                         std::clamp(fish.position.y - centre_.y, -glass.y, glass.y),
                                         std::clamp(fish.position.z - centre_.z, -glass.z, glass.z)};
}

// Fish face the way they swim, nose tilted with the climb; the model keeps its own scale.
void AquaFishSchool::Face(AquaSchoolFish& fish) {
  eng::Transform* model = fish.model.get();
  if (!model) return;
  const eng::Vector3 h = fish.heading;
  const float across = std::max(std::abs(h.x), 1e-3f);
  // Measured against the size of h.x, so fish facing either way tilt alike. A heading of (-0.8,
  // 0.6) climbs at about 37 degrees, is limited to 25, and turns the model by 180.
  const float tilt = std::clamp(std::atan2(h.y, across) * 57.29578f, -kTiltDegrees, kTiltDegrees);
  model->SetLocalRotation(eng::Quaternion::Euler(0, h.x >= 0 ? 0.0f : 180.0f, tilt));
}
