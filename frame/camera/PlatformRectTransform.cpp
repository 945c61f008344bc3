/*
 * Writes one platform's size to the object's rectangle, Android's on Awake until a setter replaces
 * it.
 */
#include "frame/camera/PlatformRectTransform.h"

#include "engine/core/GameObject.h"

namespace BaseFrame {

void PlatformRectTransform::Apply(const PlatformInfo& setting) {
  if (eng::RectTransform* rect = gameObject()->rectTransform()) rect->sizeDelta = setting.Size;
}

}  // namespace BaseFrame
