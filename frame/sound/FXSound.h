#pragma once
#include <string>

#include "engine/audio/SoundHandle.h"

namespace eng {
class GameObject;
}

namespace BaseFrame {

// One sound of the older sound manager's templates, made on a scene object: the mixer plays it
// once or, for music and looping effects, until it is stopped.
class FXSound {
 public:
  FXSound(std::string name, bool loops, eng::GameObject* owner) : name_(std::move(name)), loops_(loops), owner_(owner) {}

  // Starts it again from the beginning when it is already playing.
  void Play(float volume);
  void Stop();
  bool IsPlaying() const;

  const std::string& Name() const { return name_; }
  eng::GameObject* Owner() const { return owner_; }

 private:
  std::string name_;  // the sound, as the mixer knows it
  bool loops_;
  eng::GameObject* owner_;
  eng::SoundHandle handle_;
};

}  // namespace BaseFrame
