#pragma once

namespace eng {

// How one play request sounds. Variation is a fraction: 0.1 jitters volume and pitch by up to +-10 %.
struct PlayOptions {
  float volume = 1;        // clip volume 0..1, multiplied by the group and bus volumes
  float pitch = 1;         // playback-rate ratio; 2 is an octave up and half as long
  float delaySeconds = 0;  // real time before the sound starts
  float variation = 0;     // random jitter fraction for volume and pitch
  bool loop = false;       // loops until stopped; groups marked looping loop regardless
};

}  // namespace eng
