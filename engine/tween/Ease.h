#pragma once

namespace eng {

// Shapes of a tween's progress. Every ease maps 0 to exactly 0 and 1 to exactly 1;
// the back and elastic ones overshoot in between.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  InBack,
  OutBounce,
  InSine,
  OutSine,
  InOutSine,
  OutElastic,
};

// The eased value of progress t (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace eng
