/*
 * Owns the running tweens in one list and steps them once per Tick. Control by target goes through
 * ForEachOf, which picks the matching tweens and counts them. Killed tweens stay in the list as
 * inactive entries until the end of a Tick, so the loops can go by index while callbacks add or
 * kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reactive/EngineBound.h"

namespace eng {

namespace {
EngineBound<TweenManager>& Bound() {
  static EngineBound<TweenManager> bound(FramePhase::Tweens);
  return bound;
}
}  // namespace

std::shared_ptr<TweenManager> TweenManager::Current() { return Bound().Get(); }

std::shared_ptr<TweenManager> TweenManager::Find() { return Bound().Find(); }

void TweenManager::Add(std::shared_ptr<Tweener> tweener) { tweens_.push_back(std::move(tweener)); }

int TweenManager::ForEachOf(const TweenTarget& target, const std::function<void(Tweener&)>& action) {
  int count = 0;
  const std::size_t n = tweens_.size();  // the action may start tweens
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, not a reference: a tween added by the action can make the vector reallocate.
    std::shared_ptr<Tweener> tweener = tweens_[i];
    // The count covers matches, not changes, so pausing a paused tween counts it again.
    if (!tweener->isActive() || tweener->target().key() != target.key() || !tweener->target().IsAlive()) continue;
    action(*tweener);
    ++count;
  }
  return count;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
  return ForEachOf(target, [complete](Tweener& t) { t.Kill(complete); });
}

int TweenManager::Pause(const TweenTarget& target) {
  return ForEachOf(target, [](Tweener& t) { t.paused = true; });
}

int TweenManager::Play(const TweenTarget& target) {
  return ForEachOf(target, [](Tweener& t) { t.paused = false; });
}

// Must keep the same test as ForEachOf, or it would disagree with what Kill and Pause act on.
bool TweenManager::IsTweening(const TweenTarget& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return t->isActive() && t->target().key() == target.key() && t->target().IsAlive();
  });
}

// Does not ask whether the target is alive, so it can count tweens that IsTweening leaves out.
int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->isActive(); }));
}

void TweenManager::Tick() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  const std::size_t n = tweens_.size();  // tweens started during the step begin next frame anyway
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<Tweener> tweener = tweens_[i];  // callbacks may start tweens and move the vector
    // There is no isActive test here, so Step is also called on a tween that an earlier callback
    // killed in this same pass.
    tweener->Step(scaled, unscaled);
  }
  // The one place where entries leave the list; erasing inside the loop would shift the indexes
  // and skip a tween.
  std::erase_if(tweens_, [](const auto& t) { return !t->isActive(); });
}

}  // namespace eng
