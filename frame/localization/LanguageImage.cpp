/*
 * Keeps an image in step with the game language: enabling subscribes Refresh to the manager's
 * changeEvent and runs it at once, so a change missed while disabled is caught up.
 */
#include "frame/localization/LanguageImage.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "frame/localization/LanguageManager.h"

namespace BaseFrame {

void LanguageImage::Awake() {
  _image = gameObject()->GetComponent<eng::Image>();
  if (!_image) throw std::logic_error("LanguageImage on \"" + gameObject()->name() + "\" needs an Image on its object");
}

void LanguageImage::OnEnable() {
  _subscription = LanguageManager::Instance().changeEvent.AddListener([this] { Refresh(); });
  Refresh();
}

void LanguageImage::OnDisable() {
  if (LanguageManager::HasInstance()) LanguageManager::Instance().changeEvent.RemoveListener(_subscription);
  _subscription = {};
}

void LanguageImage::Refresh() {
  eng::Image* image = _image.get();
  if (!image) return;
  const std::shared_ptr<const eng::Sprite> sprite = LanguageManager::Instance().getSprite(type);
  if (sprite && sprite != image->sprite()) image->SetSprite(sprite);
  // With imageEnabled true, a missing sprite leaves the image as it was, old picture included;
  // only false lets the lookup switch it on and off.
  if (imageEnabled) return;
  if (sprite && !image->enabled()) image->SetEnabled(true);
  if (!sprite && image->enabled()) image->SetEnabled(false);
}

}  // namespace BaseFrame
