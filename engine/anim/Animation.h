#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/world/LogOnce.h"

namespace eng {

// A clip player: named clips, each with its own state, advanced in the animation step of the
// frame. Play switches at once; CrossFade blends over seconds; PlayQueued waits for the clips
// playing now to end. Events are delivered after the frame's poses are written.
class Animation : public Behaviour {
 public:
  std::shared_ptr<const AnimationClip> clip;  // the default clip, for Play() and playAutomatically
  bool playAutomatically = true;              // plays the default clip at Start
  WrapMode wrapMode = WrapMode::Default;      // for states whose wrap mode is Default
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Adds (or replaces) the state `name` playing `clip`.
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  void AddClip(std::shared_ptr<const AnimationClip> clip) { AddClip(clip, clip ? clip->name : std::string{}); }
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // Null, logged once per name, when there is no such clip.
  const AnimationClip* GetClip(const std::string& name) const;
  AnimationState* GetState(const std::string& name);
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  // Every state, in the order the clips were added.
  std::vector<AnimationState*> GetStates() const;

  // Plays the default clip.
  bool Play();
  // Stops the others and plays `name` at full weight. A clip already playing is not rewound.
  // False, logged once, for an unknown name.
  bool Play(const std::string& name);
  // Fades `name` in and the others out over `fadeLength` seconds.
  void CrossFade(const std::string& name, float fadeLength = 0.3f);
  // Plays `name` once nothing is playing any more (at once when nothing is).
  void PlayQueued(const std::string& name);
  // Stops and rewinds every clip; forgets the queue.
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;
  // Writes the pose of the playing clips at their current times.
  void Sample();

  // Last value of a named float curve.
  std::optional<float> animatedFloat(const std::string& name) const { return blender_ ? blender_->Float(name) : std::nullopt; }
  void AddEventHandler(const std::string& functionName, AnimationEventHandlers::Handler handler) {
    handlers_.Add(functionName, std::move(handler));
  }
  void RemoveEventHandler(const std::string& functionName) { handlers_.Remove(functionName); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  AnimationState* Find(const std::string& name) const;
  AnimationState* FindOrLog(const std::string& name, const char* action);
  WrapMode Resolve(const AnimationState& state) const;
  void Begin(AnimationState& state, float weight);
  static void Halt(AnimationState& state);
  void Advance(float dt);
  bool Step(AnimationState& state, float dt, std::vector<AnimationEvent>& events);
  void StartQueued();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::deque<std::string> queue_;
  std::unique_ptr<PoseBlender> blender_;
  AnimationEventHandlers handlers_;
  mutable LogOnce unknownClips_;
  Engine::HookId hook_ = 0;
};

}  // namespace eng
