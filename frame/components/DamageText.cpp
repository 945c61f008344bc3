/*
 * Shows a damage number and replays the tweens collected on Awake. When they report completion the
 * object goes back to its pool, so SetDamage has to set up a used object afresh.
 */
#include "frame/components/DamageText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "frame/pool/BF_PoolManager.h"

namespace BaseFrame {

void DamageText::Awake() {
  for (eng::TweenAnimation* animation : gameObject()->GetComponentsInChildren<eng::TweenAnimation>(true))
    _tweenAnimations.emplace_back(animation);
}

void DamageText::SetDamage(int damage) {
  if (_text) _text->text = std::to_string(damage);
  // An earlier run may have left the group faded, so it starts opaque again.
  if (_canvasGroup) _canvasGroup->alpha = 1;
  for (const auto& animation : _tweenAnimations)
    if (animation) animation->DORestart();
}

void DamageText::OnTweenComplete() {
  BF_PoolManager::Instance().Despawn(BF_PoolManager::Category::Effect, transform(), 0);
}

}  // namespace BaseFrame
