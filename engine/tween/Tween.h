#pragma once
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

namespace eng {

class RectTransform;
class Transform;

// Starting and controlling tweens. A tween reads its start value when its delay is over, ends
// exactly on its end value, and is killed silently when its scene-object target is destroyed.
// The default ease is OutQuad (Linear for punches, whose decay is built in).
//
//   Tween::Move(transform, to, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
class Tween {
 public:
  // Any float behind a getter and a setter, killed and looked up by `target`.
  static TweenHandle Float(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter,
                           float to, float seconds);
  // A fade: like Float, with every value written kept within 0..1 (overshooting eases included).
  static TweenHandle Fade(TweenTarget target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                          float to, float seconds);
  // World position.
  static TweenHandle Move(Transform* transform, Vector3 to, float seconds);
  static TweenHandle MoveLocal(Transform* transform, Vector3 to, float seconds);
  static TweenHandle AnchorPos(RectTransform* rect, Vector2 to, float seconds);
  // Local scale.
  static TweenHandle Scale(Transform* transform, Vector3 to, float seconds);
  // The local scale swings by `punch` and settles back where it started: `vibrato` half swings,
  // `elasticity` (0..1) how far each swing goes past the start in the other direction.
  static TweenHandle PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato = 10,
                                float elasticity = 1);

  // Each returns how many active tweens of the target it acted on.
  static int Kill(TweenTarget target, bool complete = false);
  static int Pause(TweenTarget target);
  static int Play(TweenTarget target);
  // An unfinished tween of the target exists (paused ones count).
  static bool IsTweening(TweenTarget target);
  static int activeCount();
};

}  // namespace eng
