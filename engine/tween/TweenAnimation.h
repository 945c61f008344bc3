#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A tween set up on a scene object (the template's settings), built when the object starts and
// rebuilt on request. It runs from the values the object had when it woke to the end value.
class TweenAnimation : public Behaviour {
 public:
  enum class AnimationType { Move, LocalMove, Scale, Fade };

  AnimationType animationType = AnimationType::LocalMove;
  Vector3 endValueV3{};     // Move, LocalMove, Scale
  float endValueFloat = 0;  // Fade: the canvas group's alpha
  float duration = 1;       // seconds
  float delay = 0;          // seconds
  Ease easeType = Ease::OutQuad;
  bool isIndependentUpdate = false;  // real time instead of game time
  bool autoPlay = true;
  bool hasOnPlay = false;
  bool hasOnComplete = false;
  std::unique_ptr<UiEvent<>> onPlay;      // made when first needed
  std::unique_ptr<UiEvent<>> onComplete;  // made when first needed

  // Ends the current tween and builds a new one from the settings, paused unless auto-played.
  void CreateTween();
  // Back to the start values and from the beginning.
  void DORestart();
  void DOPlay();
  void DOPause();
  void DOKill();
  bool isPlaying() const { return playing_ && tween_.isActive(); }

 protected:
  void Awake() override;
  void Start() override { CreateTween(); }
  void OnDestroy() override { DOKill(); }

 private:
  TweenHandle Build();
  void ApplyStart();
  void NotePlay();

  Vector3 startPosition_{};
  Vector3 startLocalPosition_{};
  Vector3 startScale_{};
  float startAlpha_ = 1;
  TweenHandle tween_;
  bool playing_ = false;
};

}  // namespace eng
