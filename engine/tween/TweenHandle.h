#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace eng {

class Tweener;

// Fluent options and control of one tween. Options take effect when set in the frame the tween is
// made (it starts counting in the next). Once the tween has ended the handle does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tweener> tweener) : tweener_(std::move(tweener)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Real time instead of scaled game time: runs on while the time scale is 0 (menus, pauses).
  TweenHandle& SetUnscaled(bool unscaled = true);
  // `count` cycles; -1 repeats until killed.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);

  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool isActive() const;

 private:
  std::weak_ptr<Tweener> tweener_;
};

}  // namespace eng
