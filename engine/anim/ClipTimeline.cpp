#include "engine/anim/ClipTimeline.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool Repeats(WrapMode wrap, float length) { return length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong); }

struct Passed {
  float at;
  const AnimationEvent* event;
};

}  // namespace

float ClipTimeline::LocalTime(WrapMode wrap, float length, float time) {
  if (length <= 0) return 0.0f;
  switch (wrap) {
    case WrapMode::Loop: {
      float t = std::fmod(time, length);
      return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
      float period = 2 * length;
      float t = std::fmod(time, period);
      if (t < 0) t += period;
      return t <= length ? t : period - t;
    }
    default:
      return std::clamp(time, 0.0f, length);
  }
}

void ClipTimeline::CollectEvents(const AnimationClip& clip, WrapMode wrap, float from, float to, bool includeFrom,
                                 std::vector<AnimationEvent>& out) {
  if (clip.events().empty()) return;
  const bool forward = to >= from;
  auto inRange = [&](float at) {
    if (forward) return (includeFrom ? at >= from : at > from) && at <= to;
    return (includeFrom ? at <= from : at < from) && at >= to;
  };

  std::vector<Passed> passed;
  const float length = clip.length();
  if (Repeats(wrap, length)) {
    const float period = wrap == WrapMode::Loop ? length : 2 * length;
    float lo = std::min(from, to), hi = std::max(from, to);
    // A huge step over a short clip reports only the passes nearest where it ends.
    if (hi - lo > kMaxPassesPerStep * period) {
      if (forward)
        lo = hi - kMaxPassesPerStep * period;
      else
        hi = lo + kMaxPassesPerStep * period;
    }
    for (float k = std::floor(lo / period); k <= std::floor(hi / period); k += 1.0f) {
      float base = k * period;
      for (const AnimationEvent& e : clip.events()) {
        if (inRange(base + e.time)) passed.push_back({base + e.time, &e});
        // Ping-pong runs back over the clip in the second half of its period; the turning
        // points are reached once, not twice.
        bool turningPoint = e.time <= 0 || e.time >= length;
        if (wrap == WrapMode::PingPong && !turningPoint && inRange(base + period - e.time))
          passed.push_back({base + period - e.time, &e});
      }
    }
  } else {
    for (const AnimationEvent& e : clip.events())
      if (inRange(e.time)) passed.push_back({e.time, &e});
  }
  std::stable_sort(passed.begin(), passed.end(),
                   [forward](const Passed& a, const Passed& b) { return forward ? a.at < b.at : a.at > b.at; });
  for (const Passed& p : passed) out.push_back(*p.event);
}

}  // namespace eng
