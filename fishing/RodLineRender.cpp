/*
 * Draws the fishing line through the rod's guides and on to the lure, and moves the lure itself
 * during a throw. Each state is a coroutine that LateUpdate advances one step per frame;
 * ChangeState only prepares the next one, and the switch happens once the running routine has
 * ended. A throw passes by itself from Throwing through SinkLine to Fighting. The guides, the
 * lure, the zone centre and the throw positions have to be set before Throwing starts, since it
 * works out the whole flight from them at its beginning.
 */
#include "fishing/RodLineRender.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace {

// A throw straight up or flat has no range; the elevation is kept inside these bounds.
constexpr float kLowestLaunch = 5.0f * std::numbers::pi_v<float> / 180.0f;
constexpr float kHighestLaunch = 85.0f * std::numbers::pi_v<float> / 180.0f;
constexpr float kLevelLaunch = std::numbers::pi_v<float> / 4.0f;

}  // namespace

// Lowering IsExecuteState lets the waiting loops finish; LateUpdate then installs the stored
// routine. A second request before that switch replaces the first.
void RodLineRender::ChangeState(const std::string& name, StateMethod state) {
  IsExecuteState = false;
  _nextState = (this->*state)();
  _nextStateName = name;
}

void RodLineRender::SetThrowReadyPosition(eng::Vector3 position) {
  _throwReadyPosition = position;
  _throwFirePosition = position;
}

void RodLineRender::SetRodGuides(const std::vector<eng::GameObject*>& guides) {
  _guideTransforms.clear();
  for (eng::GameObject* guide : guides) _guideTransforms.emplace_back(guide ? guide->transform() : nullptr);
}

void RodLineRender::SetLure(eng::GameObject* lure) { _lureTransform = lure ? lure->transform() : nullptr; }

// A positive scale sags and a negative one bows upward, because the sign of drop follows it. With
// distance 100 the step is 1, so the middle point, i = 50, has x = 50: scale 120 gives 120 *
// (cosh(0.417) - 1), about 10.6 below the chord, and scale -40 gives about 35.5 above it. A
// smaller magnitude bends the line more. Both ends are pinned to start and end exactly.
void RodLineRender::CalculateLinePosition(Positions& points, eng::Vector3 start, eng::Vector3 end, float scale) {
  const int n = static_cast<int>(points.size());
  const float distance = eng::Vector3::Distance(start, end);
  const eng::Vector3 direction = (end - start).normalized();
  points[0] = start;
  points[n - 1] = end;
  const float k = CosH(-distance / 2 / scale);
  for (int i = 1; i < n - 1; ++i) {
    const float x = distance / static_cast<float>(n) * static_cast<float>(i);
    const float drop = scale * k - scale * CosH((x - distance / 2) / scale);
    points[i] = start + direction * x - eng::Vector3::up() * drop;
  }
}

float RodLineRender::CosH(float t) { return std::cosh(t); }

void RodLineRender::SetPositions(const Positions& positions, int length) {
  DrawGuidesThen(positions.data(), std::clamp(length, 0, POSITION_RESOLUTION));
}

// Guides that no longer exist are skipped, so the vertex count can vary from call to call.
void RodLineRender::DrawGuidesThen(const eng::Vector3* points, int length) {
  eng::LineRenderer* line = _lineRender.get();
  if (!line) return;
  std::vector<eng::Vector3> all;
  all.reserve(_guideTransforms.size() + static_cast<std::size_t>(length));
  for (const eng::Ref<eng::Transform>& guide : _guideTransforms)
    if (const eng::Transform* t = guide.get()) all.push_back(t->position());
  all.insert(all.end(), points, points + length);
  line->SetPositions(all);
}

// Elevation of the swing against the horizontal: a swing of (0, 1, 1) gives 45 degrees, and so
// does no swing at all. The clamp keeps sin(2 * angle) above zero, which Throwing divides by.
float RodLineRender::LaunchAngle() const {
  const eng::Vector3 swing = _throwFirePosition - _throwReadyPosition;
  const float level = std::sqrt(swing.x * swing.x + swing.z * swing.z);
  if (swing.magnitude() <= 0) return kLevelLaunch;
  return std::clamp(std::atan2(swing.y, level), kLowestLaunch, kHighestLaunch);
}

eng::Transform* RodLineRender::Anchor() const {
  return _guideTransforms.empty() ? nullptr : _guideTransforms.back().get();
}

bool RodLineRender::FreeLineEnds(eng::Vector3& start, eng::Vector3& end) const {
  const eng::Transform* anchor = Anchor();
  const eng::Transform* lure = _lureTransform.get();
  if (!anchor || !lure) return false;
  start = anchor->position();
  end = lure->position();
  return true;
}

// Enabling starts over in Idle and drops any state requested earlier.
void RodLineRender::OnEnable() {
  _runState = Idle();
  IsExecuteState = true;
  _nextState.reset();
  _nextStateName.clear();
  _runStateName = "Idle";
}

void RodLineRender::LateUpdate() {
  if (!_runState || _runState->MoveNext()) return;
  ExitState.SetValueAndForceNotify(_runStateName);
  _runState = std::move(_nextState);
  _nextState.reset();
  _runStateName = std::exchange(_nextStateName, {});
  // Raised before the EnterState notification, so that a listener may call ChangeState at once;
  // raising it afterwards would cancel that request.
  IsExecuteState = true;
  EnterState.SetValueAndForceNotify(_runStateName);
}

RodLineRender::StateRoutine RodLineRender::Idle() {
  while (IsExecuteState) co_yield 0;
}

RodLineRender::StateRoutine RodLineRender::Ready() {
  while (IsExecuteState) {
    const eng::Transform* lure = _lureTransform.get();
    const eng::Vector3 end = lure ? lure->position() : eng::Vector3::zero();
    DrawGuidesThen(&end, lure ? 1 : 0);
    co_yield 0;
  }
}

RodLineRender::StateRoutine RodLineRender::Throwing() {
  eng::Transform* anchor = Anchor();
  eng::Transform* lure = _lureTransform.get();
  if (!anchor || !lure) {
    eng::Log::Warning(eng::LogCategory::Contents, "The rod line has no guides or no lure to throw");
    while (IsExecuteState) co_yield 0;
    co_return;
  }
  lure->SetPosition(anchor->position());
  const float range = eng::Vector3::Distance(_throwFirePosition, _zoneCentre);
  const float angle = LaunchAngle();
  // Speed that carries a level throw exactly over range: with range 9.8, gravity 9.8 and 45
  // degrees it is 9.8, vx is about 6.93 and the flight lasts about 1.41 s. A zero range gives zero
  // flight time and skips the loop.
  const float speed = std::sqrt(range / (std::sin(2 * angle) / _gravity));
  const float vx = speed * std::cos(angle);
  const float vy = speed * std::sin(angle);
  const float flightTime = vx > 0 ? range / vx : 0;
  // Turns the lure's local z towards the zone, so the steps below can use vx as forward and vy as
  // up in its own frame.
  lure->LookAt(_zoneCentre);
  float elapsed = 0;
  while (elapsed < flightTime) {
    const float dt = eng::Time::deltaTime();
    lure->SetPosition(lure->position() + lure->rotation() * eng::Vector3{0, dt * (vy - elapsed * _gravity), vx * dt});
    elapsed += dt;
    CalculateLinePosition(_flyPositions, anchor->position(), lure->position(), _flyTension);
    SetPositions(_flyPositions, POSITION_RESOLUTION);
    co_yield 0;
  }
  ChangeState("SinkLine", &RodLineRender::SinkLine);
}

RodLineRender::StateRoutine RodLineRender::SinkLine() {
  float elapsed = 0;
  co_yield 0;
  while (true) {
    eng::Vector3 start, end;
    if (FreeLineEnds(start, end)) {
      CalculateLinePosition(_flyPositions, start, end, _flyTension);
      CalculateLinePosition(_catenaryPositions, start, end, _castingTension);
      // Runs from 0 towards 1: 0.25 s into a duration of 0.5 s the line lies halfway between the
      // bowed and the hanging curve.
      const float blend = elapsed / _blendingDuration;
      for (int i = 0; i < POSITION_RESOLUTION; ++i)
        _blendingPositions[i] = eng::Vector3::Lerp(_flyPositions[i], _catenaryPositions[i], blend);
      SetPositions(_blendingPositions, POSITION_RESOLUTION);
    }
    elapsed += eng::Time::deltaTime();
    if (elapsed >= _blendingDuration) break;
    co_yield 0;
  }
  ChangeState("Fighting", &RodLineRender::Fighting);
}

RodLineRender::StateRoutine RodLineRender::Fighting() {
  co_yield 0;
  while (true) {
    eng::Vector3 start, end;
    if (FreeLineEnds(start, end)) {
      CalculateLinePosition(_catenaryPositions, start, end, _castingTension);
      SetPositions(_catenaryPositions, POSITION_RESOLUTION);
    }
    // Tested after drawing, so the line still follows the lure on the frame in which the state
    // ends.
    if (!IsExecuteState) co_return;
    co_yield 0;
  }
}
