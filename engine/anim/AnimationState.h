#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"

namespace eng {

// One clip as a clip player holds it: its own time, speed, wrap mode and blend weight.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

  float speed = 1.0f;  // negative plays backwards
  WrapMode wrapMode;   // Default defers to the player's

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
  float length() const { return clip_->length(); }

  // Seconds since the start; runs past the length for looping clips.
  float time() const { return time_; }
  // Moves the state; events at the new time fire on its next step.
  void SetTime(float seconds) {
    time_ = seconds;
    includeFrom_ = true;
  }
  float normalizedTime() const { return length() > 0 ? time_ / length() : 0.0f; }
  void SetNormalizedTime(float t) { SetTime(t * length()); }
  float weight() const { return weight_; }
  bool isPlaying() const { return playing_; }

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0.0f;
  float weight_ = 0.0f;
  float targetWeight_ = 0.0f;
  float fadeRate_ = 0.0f;  // weight per second towards the target; 0 when not fading
  bool playing_ = false;
  bool includeFrom_ = false;
};

}  // namespace eng
