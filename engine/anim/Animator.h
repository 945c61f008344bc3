#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/PoseBlender.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/world/LogOnce.h"

namespace eng {

// A state animator over one layer ("Base Layer"), advanced in the animation step of the frame.
// Play and CrossFade are requests applied at the animator's next step; the controller's
// transitions are checked after time moves. Enter and exit callbacks and clip events are
// delivered after the step's pose is written, in the order they happened.
class Animator : public Behaviour {
 public:
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  // CRC-32 of the name: the same on every platform and run.
  static int StringToHash(std::string_view name);

  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Starts afresh: parameters at their defaults, the default state entered at the next step.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

  // Switches to the state at once (at the next step). Without a time, a state already current
  // carries on; with one, it is entered again at that normalised time.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
  // Blends to the state over a duration in normalised time of the current state.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1);
  void CrossFade(int stateNameHash, float normalizedDuration, int layer = -1);
  // The same with the duration in seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1);
  void CrossFadeInFixedTime(int stateNameHash, float seconds, int layer = -1);

  // Parameters, by name or hash. An unknown name or a value of the wrong type is logged once.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
  void SetFloat(int hash, float value, std::string_view name = {});
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
  float GetFloat(int hash, std::string_view name = {}) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
  void SetInteger(int hash, int value, std::string_view name = {});
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
  int GetInteger(int hash, std::string_view name = {}) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
  void SetBool(int hash, bool value, std::string_view name = {});
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
  bool GetBool(int hash, std::string_view name = {}) const;
  // Set until a transition uses it up (or ResetTrigger).
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
  void SetTrigger(int hash, std::string_view name = {});
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
  void ResetTrigger(int hash, std::string_view name = {});

  // Before the first step: the default state at time 0.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // The state being blended to; all zero outside a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return layer == 0 && next_.has_value(); }
  bool HasState(int layer, int stateNameHash) const;

  // Listens to one state's enter and exit (every state's when `stateName` is empty).
  void AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour, const std::string& stateName = {});
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& attached : behaviours_)
      if (auto* b = dynamic_cast<T*>(attached.behaviour.get())) found.push_back(b);
    return found;
  }

  void AddEventHandler(const std::string& functionName, AnimationEventHandlers::Handler handler) {
    handlers_.Add(functionName, std::move(handler));
  }
  void RemoveEventHandler(const std::string& functionName) { handlers_.Remove(functionName); }
  // Last value of a named float curve of the playing clips.
  std::optional<float> animatedFloat(const std::string& name) const { return blender_ ? blender_->Float(name) : std::nullopt; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Playing {
    const AnimatorControllerState* state = nullptr;
    float time = 0.0f;  // seconds, runs on past the length
    bool includeFrom = true;
  };
  struct StateRequest {
    const AnimatorControllerState* state = nullptr;
    bool crossFade = false;
    float normalizedTime = kNoTime;
    float duration = 0.0f;
    bool fixedDuration = true;
  };
  struct ParameterValue {
    AnimatorControllerParameter definition;
    int hash = 0;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
  };
  struct Attached {
    std::shared_ptr<StateMachineBehaviour> behaviour;
    std::optional<int> stateHash;  // none: every state
  };

  void Advance(float dt);
  void Submit(StateRequest request, int layer);
  const AnimatorControllerState* StateForRequest(int hash, std::string_view name);
  void ApplyRequest();
  void EnterFirstState();
  void StepState(Playing& playing, float dt);
  void CheckTransitions();
  bool ConditionHolds(const AnimatorCondition& condition);
  void BeginTransition(const AnimatorControllerState& to, float duration, bool fixedDuration);
  void FinishTransition();
  void Enter(Playing playing);
  float NormalizedTime(const Playing& playing) const;
  void NoteEnter(const Playing& playing);
  void NoteExit(const Playing& playing);
  void Sample(const Playing& playing, float weight);
  AnimatorStateInfo InfoOf(const Playing& playing) const;
  ParameterValue* Parameter(int hash, std::string_view name, AnimatorControllerParameter::Type type);
  const ParameterValue* Parameter(int hash, std::string_view name, AnimatorControllerParameter::Type type) const;
  bool LayerOk(int layer) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> parameters_;
  std::optional<Playing> current_;
  std::optional<Playing> next_;
  float transitionElapsed_ = 0.0f;
  float transitionDuration_ = 0.0f;
  std::optional<StateRequest> pending_;
  std::vector<Attached> behaviours_;
  std::vector<std::function<void()>> notices_;  // enter, exit and event calls of this step, in order
  std::unique_ptr<PoseBlender> blender_;
  AnimationEventHandlers handlers_;
  mutable LogOnce problems_;
  Engine::HookId hook_ = 0;
};

}  // namespace eng
