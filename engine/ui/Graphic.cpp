/*
 * Runs tint cross-fades: CrossFadeColor stores one and Update advances it each frame until its
 * time is up.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = tint_.a;
  // Also keeps Update from dividing by zero.
  if (!(seconds > 0)) {
    SetTint(target);
    return;
  }
  // Starts from the current tint, so replacing a fade midway causes no jump.
  fade_ = Fade{tint_, target, seconds, 0, ignoreTimeScale};
}

void Graphic::Update() {
  if (!fade_) return;
  fade_->elapsed += fade_->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  float t = std::min(1.0f, fade_->elapsed / fade_->seconds);
  tint_ = Color::Lerp(fade_->from, fade_->to, t);
  if (t >= 1) fade_.reset();
}

}  // namespace eng
