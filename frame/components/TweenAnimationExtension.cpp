#include "frame/components/TweenAnimationExtension.h"

namespace BaseFrame {

namespace {

void AddTo(std::unique_ptr<eng::UiEvent<>>& event, std::function<void()> callback) {
  if (!event) event = std::make_unique<eng::UiEvent<>>();
  // The listener lives as long as the event: the animation's own object.
  (void)event->AddListener(std::move(callback));
}

}  // namespace

void TweenAnimationExtension::AddOnPlay(eng::TweenAnimation& animation, std::function<void()> callback) {
  animation.hasOnPlay = true;
  AddTo(animation.onPlay, std::move(callback));
  animation.CreateTween();
}

void TweenAnimationExtension::AddOnComplete(eng::TweenAnimation& animation, std::function<void()> callback) {
  animation.hasOnComplete = true;
  AddTo(animation.onComplete, std::move(callback));
  animation.CreateTween();
}

}  // namespace BaseFrame
