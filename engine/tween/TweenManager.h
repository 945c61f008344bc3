#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenTarget.h"
#include "engine/tween/Tweener.h"

namespace eng {

// The running tweens of the engine, stepped by its Tweens frame hook (after animation).
// Tweens started, killed or paused from a tween's callbacks are safe: ended ones are only marked
// and dropped after the step.
class TweenManager {
 public:
  // The manager of the running engine (made on first use) ...
  static std::shared_ptr<TweenManager> Current();
  // ... or null when no tween has run in this engine (never makes one).
  static std::shared_ptr<TweenManager> Find();

  void Add(std::shared_ptr<Tweener> tweener);
  // The number of active tweens of `target` acted on.
  int Kill(const TweenTarget& target, bool complete);
  int Pause(const TweenTarget& target);
  int Play(const TweenTarget& target);
  bool IsTweening(const TweenTarget& target) const;
  int activeCount() const;

  // The frame hook.
  void Tick();

 private:
  int ForEachOf(const TweenTarget& target, const std::function<void(Tweener&)>& action);

  std::vector<std::shared_ptr<Tweener>> tweens_;
};

}  // namespace eng
