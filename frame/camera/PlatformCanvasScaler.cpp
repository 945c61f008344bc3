/*
 * Copies one platform's resolution and match mode to the scaler on the same object: Android's on
 * Awake, another's when its setter is called.
 */
#include "frame/camera/PlatformCanvasScaler.h"

#include "engine/core/GameObject.h"

namespace BaseFrame {

void PlatformCanvasScaler::Apply(const PlatformScaler& setting) {
  auto* scaler = gameObject()->GetComponent<eng::CanvasScaler>();
  if (!scaler) return;
  scaler->referenceResolution = {float(setting.Width), float(setting.Height)};
  scaler->screenMatchMode = setting.MatchMode;
}

}  // namespace BaseFrame
