/*
 * Finds the line guides LineGuide_01 to LineGuide_07 under the rod's object and passes the bend
 * values to its animator, if one is set.
 */
#include "fishing/RodViewController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "frame/util/BF_Util.h"

void RodViewController::Reset() {
  // The loop below fills the list in one go, so any entry means the search has already run.
  if (!_rodGuides.empty()) return;
  for (int n = 1; n <= kGuideCount; ++n)
    _rodGuides.emplace_back(BaseFrame::BF_Util::FindObject(gameObject(), "LineGuide_0" + std::to_string(n), false));
}

void RodViewController::SetBending(float dir, float blend) {
  eng::Animator* animator = _animator.get();
  if (!animator) return;
  animator->SetFloat("RodX", dir);
  animator->SetFloat("RodY", blend);
}
