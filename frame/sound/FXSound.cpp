/*
 * Plays one named sound through the shared mixer, keeping the handle of its latest playback for
 * stopping and querying.
 */
#include "frame/sound/FXSound.h"

#include "engine/audio/AudioMixer.h"

namespace BaseFrame {

void FXSound::Play(float volume) {
  // Must come first, as the new handle overwrites the old.
  Stop();
  eng::PlayOptions options;
  options.volume = volume;
  options.loop = loops_;
  handle_ = eng::AudioMixer::Instance().Play(name_, options);
}

void FXSound::Stop() {
  eng::AudioMixer::Instance().Stop(handle_);
  handle_ = {};
}

bool FXSound::IsPlaying() const { return eng::AudioMixer::Instance().IsPlaying(handle_); }

}  // namespace BaseFrame
