/*
 * Runs one configurable tween on its own object. Awake records the start values, Start builds the
 * tween through CreateTween, and DORestart puts the recorded values back before building anew. The
 * component keeps its own playing_ flag beside the handle, so every change of play state has to go
 * through the methods here.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void TweenAnimation::Awake() {
  startPosition_ = transform()->position();
  startLocalPosition_ = transform()->localPosition();
  startScale_ = transform()->localScale();
  // Without a canvas group startAlpha_ keeps its default of 1.
  if (auto* group = gameObject()->GetComponent<CanvasGroup>()) startAlpha_ = group->alpha;
}

void TweenAnimation::CreateTween() {
  // The old tween goes first, or two tweens would write the same property.
  DOKill();
  tween_ = Build();
  tween_.SetEase(easeType).SetDelay(delay).SetUnscaled(isIndependentUpdate).OnComplete([this] {
    // Cleared before the event, so a handler that calls DORestart keeps the playing state it has
    // just set.
    playing_ = false;
    if (hasOnComplete && onComplete) onComplete->Invoke();
  });
  if (autoPlay) {
    NotePlay();
  } else {
    tween_.Pause();
  }
}

TweenHandle TweenAnimation::Build() {
  switch (animationType) {
    case AnimationType::Move:
      return Tween::Move(transform(), endValueV3, duration);
    case AnimationType::LocalMove:
      return Tween::MoveLocal(transform(), endValueV3, duration);
    case AnimationType::Scale:
      return Tween::Scale(transform(), endValueV3, duration);
    case AnimationType::Fade:
      break;
  }
  // Both functions test the group on each use: without one the fade reads 0, writes nothing and
  // still runs its full time.
  Ref<CanvasGroup> group = gameObject()->GetComponent<CanvasGroup>();
  return Tween::Fade(
      this, [group] { return group ? group->alpha : 0.0f; },
      [group](float alpha) {
        if (group) group->alpha = alpha;
      },
      endValueFloat, duration);
}

void TweenAnimation::DORestart() {
  // Set at once, so the object waits at its start values during a delay.
  ApplyStart();
  const bool wasAutoPlay = autoPlay;
  // CreateTween reads autoPlay, so it is lent the value true for this call and then given its
  // setting back.
  autoPlay = true;
  CreateTween();
  autoPlay = wasAutoPlay;
}

void TweenAnimation::DOPlay() {
  // A second call does not raise onPlay again, and an ended tween stays ended; only a rebuild
  // brings it back.
  if (!tween_.isActive() || playing_) return;
  tween_.Play();
  NotePlay();
}

void TweenAnimation::DOPause() {
  tween_.Pause();
  playing_ = false;
}

void TweenAnimation::DOKill() {
  tween_.Kill();
  playing_ = false;
}

void TweenAnimation::ApplyStart() {
  switch (animationType) {
    case AnimationType::Move:
      transform()->SetPosition(startPosition_);
      return;
    case AnimationType::LocalMove:
      transform()->SetLocalPosition(startLocalPosition_);
      return;
    case AnimationType::Scale:
      transform()->SetLocalScale(startScale_);
      return;
    case AnimationType::Fade:
      if (auto* group = gameObject()->GetComponent<CanvasGroup>()) group->alpha = startAlpha_;
      return;
  }
}

// Raised when play is asked for, so onPlay comes before any delay has passed.
void TweenAnimation::NotePlay() {
  playing_ = true;
  if (hasOnPlay && onPlay) onPlay->Invoke();
}

}  // namespace eng
