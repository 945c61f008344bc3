/*
 * Passes options and control on to a tween held by weak reference. Each call locks it first and
 * does nothing when the tween is gone; the setters return the handle itself so that calls can be
 * chained.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Tweener.h"

namespace eng {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto t = tweener_.lock()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Negative delays become 0.
  if (auto t = tweener_.lock()) t->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto t = tweener_.lock()) t->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto t = tweener_.lock()) {
    // Any negative count becomes -1 and 0 becomes a single cycle: -3 gives -1, 0 gives 1, 4 stays
    // 4.
    t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (auto t = tweener_.lock()) t->onUpdate = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto t = tweener_.lock()) t->onComplete = std::move(fn);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  // The locked pointer keeps the tween alive until Kill returns.
  if (auto t = tweener_.lock()) t->Kill(complete);
}

void TweenHandle::Pause() {
  if (auto t = tweener_.lock()) t->paused = true;
}

void TweenHandle::Play() {
  if (auto t = tweener_.lock()) t->paused = false;
}

// An ended tween may still be in memory, so both tests are needed.
bool TweenHandle::isActive() const {
  auto t = tweener_.lock();
  return t && t->isActive();
}

}  // namespace eng
