#pragma once
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

// One running tween: waits out its delay, reads its start value, then drives `apply` with the eased
// progress each frame until its loops are done. Made by Tween, stepped by TweenManager.
class Tweener {
 public:
  // `capture` reads the start value (when the delay is over); `apply` writes the value at eased progress u.
  Tweener(TweenTarget target, float duration, std::function<void()> capture, std::function<void(float u)> apply);

  Ease ease = Ease::OutQuad;
  float delay = 0;        // seconds, on the tween's clock
  bool unscaled = false;  // real time instead of scaled game time
  int loops = 1;          // cycles; -1 repeats until killed
  LoopType loopType = LoopType::Restart;
  bool paused = false;
  std::function<void()> onUpdate;    // after each value written
  std::function<void()> onComplete;  // once, when the last cycle ends (or on Kill with complete)

  const TweenTarget& target() const { return target_; }
  // Not yet finished or killed (paused counts as active).
  bool isActive() const { return !finished_; }

  // One frame. A tween counts from the frame after it was made; a destroyed target kills it silently.
  void Step(float scaledDelta, float unscaledDelta);
  // Ends the tween; with `complete` it first jumps to its end value and calls onComplete.
  void Kill(bool complete);

 private:
  void BeginIfNeeded();
  void ApplyCycle(long cycle, float progress);
  void Finish();
  long lastCycle() const { return loops > 0 ? loops - 1 : 0; }

  TweenTarget target_;
  float duration_;
  std::function<void()> capture_;
  std::function<void(float)> apply_;
  int createdFrame_;
  double elapsed_ = 0;  // seconds on the tween's clock, delay included
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace eng
