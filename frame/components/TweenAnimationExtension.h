#pragma once
#include <functional>

#include "engine/tween/TweenAnimation.h"

namespace BaseFrame {

// Callbacks added to a template's tween animation from code; the tween is rebuilt to carry them.
class TweenAnimationExtension {
 public:
  static void AddOnPlay(eng::TweenAnimation& animation, std::function<void()> callback);
  static void AddOnComplete(eng::TweenAnimation& animation, std::function<void()> callback);
};

}  // namespace BaseFrame
