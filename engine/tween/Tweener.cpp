/*
 * Advances one tween on its own clock: Step adds the frame's delta, waits out the delay, has the
 * start value captured once, then applies eased progress cycle by cycle. Finish writes the end
 * value and calls back. Once finished_ is set, Step and Kill do nothing.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace eng {

namespace {
// Frame deltas are floats summed into doubles; this keeps the end from slipping a frame on rounding.
constexpr double kEndSlack = 1e-5;
}  // namespace

Tweener::Tweener(TweenTarget target, float duration, std::function<void()> capture, std::function<void(float)> apply)
    : target_(std::move(target)),
      duration_(duration),
      capture_(std::move(capture)),
      apply_(std::move(apply)),
      createdFrame_(Time::frameCount()) {}

void Tweener::Step(float scaledDelta, float unscaledDelta) {
  if (finished_) return;
  if (!target_.IsAlive()) {
    finished_ = true;  // paused ones too, so none lingers
    return;
  }
  if (paused || Time::frameCount() <= createdFrame_) return;
  elapsed_ += unscaled ? unscaledDelta : scaledDelta;
  if (elapsed_ + kEndSlack < delay) return;
  BeginIfNeeded();
  const double run = std::max(0.0, elapsed_ - delay);
  if (duration_ <= 0 || (loops > 0 && run + kEndSlack >= static_cast<double>(duration_) * loops)) {
    Finish();
    return;
  }
  // With a duration of 2 and a run of 5, cycles is 2.5: cycle 2 at progress 0.5.
  const double cycles = run / duration_;
  const long cycle = static_cast<long>(std::floor(cycles));
  ApplyCycle(cycle, static_cast<float>(cycles - static_cast<double>(cycle)));
  if (onUpdate) onUpdate();
}

void Tweener::Kill(bool complete) {
  if (finished_) return;
  if (complete && target_.IsAlive()) {
    Finish();
    return;
  }
  finished_ = true;
}

void Tweener::BeginIfNeeded() {
  if (started_) return;
  started_ = true;
  capture_();
}

void Tweener::ApplyCycle(long cycle, float progress) {
  // Odd Yoyo cycles run back, so a tween of two loops ends at its start value.
  const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
  apply_(EaseValue(ease, backwards ? 1 - progress : progress));
}

void Tweener::Finish() {
  // Kill with complete can arrive during the delay, before anything was captured.
  BeginIfNeeded();
  // Set before the callbacks, so a Kill made from one returns at once.
  finished_ = true;
  ApplyCycle(lastCycle(), 1);
  if (onUpdate) onUpdate();
  if (onComplete) onComplete();
}

}  // namespace eng
