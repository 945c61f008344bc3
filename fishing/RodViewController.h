#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// The rod's side of the line renderer: its seven line guides, found once by name, and its bending.
class RodViewController : public eng::Behaviour {
 public:
  static constexpr int kGuideCount = 7;

  // Looks the guides up unless the list already holds one; a missing guide is kept as none.
  void Reset();
  const std::vector<eng::Ref<eng::GameObject>>& GetGuides() const { return _rodGuides; }
  void SetBending(float dir, float blend);
  void SetNormalAnimation() { SetBending(0, 0); }

  eng::Ref<eng::Animator> _animator;

 private:
  std::vector<eng::Ref<eng::GameObject>> _rodGuides;
};
