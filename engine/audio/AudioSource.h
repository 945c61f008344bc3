#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundHandle.h"
#include "engine/core/Behaviour.h"

namespace eng {

// One object's own player of a clip, with its own volume, pitch, mute and loop, played through the
// mixer under the clip's sound group. Plays from the clip's start: the mixer has no seek.
class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float pitch = 1;
  bool loop = false;

  // Starts the clip again from its beginning; nothing without a clip.
  void Play();
  void Stop();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

 protected:
  void OnDestroy() override { Stop(); }

 private:
  float volume_ = 1;
  bool mute_ = false;
  SoundHandle play_;
};

}  // namespace eng
