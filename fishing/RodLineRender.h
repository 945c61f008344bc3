#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/routine/Generator.h"
#include "engine/world/LineRenderer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The line as one renderer from the rod's guides to the lure: hanging while ready, bowed upward while
// the lure flies, blended into a hanging catenary as it sinks, the catenary while fighting. Its own
// small machine is stepped once a frame after the frame's updates.
class RodLineRender : public eng::Behaviour {
 public:
  static constexpr int POSITION_RESOLUTION = 100;
  using Positions = std::array<eng::Vector3, POSITION_RESOLUTION>;
  using StateRoutine = eng::Generator<int>;
  using StateMethod = StateRoutine (RodLineRender::*)();

  void Reset() { ChangeState("Ready", &RodLineRender::Ready); }
  void FlyLure() { ChangeState("Throwing", &RodLineRender::Throwing); }
  // Requests a state; the running one sees IsExecuteState drop and ends.
  void ChangeState(const std::string& name, StateMethod state);

  void SetThrowReadyPosition(eng::Vector3 position);
  void SetThrowFirePosition(eng::Vector3 position) { _throwFirePosition = position; }
  void SetRodGuides(const std::vector<eng::GameObject*>& guides);
  void SetLure(eng::GameObject* lure);

  // A catenary from start to end; the horizontal step is the distance over the array's length.
  static void CalculateLinePosition(Positions& points, eng::Vector3 start, eng::Vector3 end, float scale);
  void SetPositions(const Positions& positions, int length);
  static float CalculateCatenary(float a, float x) { return a * CosH(x / a); }
  static float CosH(float t);
  // The launch elevation for a throw from the ready to the fire position, in radians.
  float LaunchAngle() const;

  const std::string& RunStateName() const { return _runStateName; }

  float _gravity = 9.8f;
  bool IsExecuteState = false;
  eng::ReactiveProperty<std::string> EnterState;
  eng::ReactiveProperty<std::string> ExitState;
  eng::Ref<eng::LineRenderer> _lineRender;
  float _flyTension = -40.0f;
  float _castingTension = 120.0f;
  float _blendingDuration = 0.5f;
  eng::Ref<eng::Transform> _lureTransform;
  std::vector<eng::Ref<eng::Transform>> _guideTransforms;
  eng::Vector3 _zoneCentre;
  eng::Vector3 _throwReadyPosition;
  eng::Vector3 _throwFirePosition;

 protected:
  void Awake() override { _lureTransform = nullptr; }
  void OnEnable() override;
  void LateUpdate() override;

 private:
  StateRoutine Idle();
  StateRoutine Ready();
  StateRoutine Throwing();
  StateRoutine SinkLine();
  StateRoutine Fighting();
  eng::Transform* Anchor() const;
  // The free line runs from the last guide to the lure; false while either is missing.
  bool FreeLineEnds(eng::Vector3& start, eng::Vector3& end) const;
  // The line through the guides, then the given points.
  void DrawGuidesThen(const eng::Vector3* points, int length);

  std::optional<StateRoutine> _runState;
  std::optional<StateRoutine> _nextState;
  std::string _runStateName;
  std::string _nextStateName;
  Positions _flyPositions{};
  Positions _catenaryPositions{};
  Positions _blendingPositions{};
};
