/*
 * Keeps at most one mixer play per source, replaced on Play and dropped on Stop; volume and mute
 * changes are stored for later plays and passed on to a current one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace eng {

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  PlayOptions options;
  options.volume = volume_;
  options.pitch = pitch;
  options.loop = loop;
  AudioMixer& mixer = AudioMixer::Instance();
  play_ = mixer.Play(clip->name(), options);
  // PlayOptions carries no mute, so a muted source mutes the play through its new handle.
  mixer.MutePlay(play_, mute_);
}

void AudioSource::Stop() {
  if (play_.IsValid()) AudioMixer::Instance().Stop(play_);
  play_ = {};
}

bool AudioSource::isPlaying() const { return play_.IsValid() && AudioMixer::Instance().IsPlaying(play_); }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (play_.IsValid()) AudioMixer::Instance().SetPlayVolume(play_, volume_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (play_.IsValid()) AudioMixer::Instance().MutePlay(play_, mute_);
}

}  // namespace eng
