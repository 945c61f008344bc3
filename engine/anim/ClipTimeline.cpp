#include "engine/anim/ClipTimeline.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool Repeats(WrapMode wrap, float length) { return length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong); }

struct Passed {
  double at;
  const AnimationEvent* event;
};

}  // namespace

float ClipTimeline::LocalTime(WrapMode wrap, float length, float time) {
  if (length <= 0) return 0.0f;
  if (std::isnan(time)) return 0.0f;
  if (std::isinf(time)) return time > 0 && !Repeats(wrap, length) ? length : 0.0f;  // no place in a loop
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
  if (clip.events().empty() || !std::isfinite(from) || !std::isfinite(to)) return;
  const bool forward = to >= from;
  auto inRange = [&](double at) {
    if (forward) return (includeFrom ? at >= from : at > from) && at <= to;
    return (includeFrom ? at <= from : at < from) && at >= to;
  };

  std::vector<Passed> passed;
  const float length = clip.length();
  if (Repeats(wrap, length)) {
    // Passes are counted in whole numbers and placed in doubles: a float count stops rising
    // past 2^24, and a huge speed, a tiny clip or a long run gets there.
    const double period = wrap == WrapMode::Loop ? length : 2.0 * length;
    double lo = std::min(from, to), hi = std::max(from, to);
    // A huge step over a short clip reports only the passes nearest where it ends.
    const double most = kMaxPassesPerStep * period;
    if (hi - lo > most) {
      if (forward)
        lo = hi - most;
      else
        hi = lo + most;
    }
    const double firstPass = std::floor(lo / period);
    const double lastPass = std::min(std::floor(hi / period), firstPass + kMaxPassesPerStep);
    const int passes = static_cast<int>(lastPass - firstPass) + 1;
    for (int i = 0; i < passes; ++i) {
      const double base = (firstPass + i) * period;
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
