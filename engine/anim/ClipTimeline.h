#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"

namespace eng {

// Maps a playing state's running time onto its clip, and finds the events passed on the way.
// `wrap` is resolved (never Default). Loop and PingPong run on past the length; Once and
// ClampForever hold at the ends.
class ClipTimeline {
 public:
  // Most passes over a looping clip that one step reports events for.
  static constexpr int kMaxPassesPerStep = 64;

  static float LocalTime(WrapMode wrap, float length, float time);
  // Events passed moving from `from` to `to` (either way), in the order they are passed.
  // An event exactly at `from` counts only with `includeFrom` (the first step of a start), so
  // each event fires once per pass.
  static void CollectEvents(const AnimationClip& clip, WrapMode wrap, float from, float to, bool includeFrom,
                            std::vector<AnimationEvent>& out);
};

}  // namespace eng
