/*
 * Converts a physical distance into the pixel threshold for drags, once, on Awake.
 */
#include "frame/components/DragSensitivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

namespace BaseFrame {

void DragSensitivity::Awake() {
  constexpr float kCentimetresPerInch = 2.54f;
  // At 320 dots per inch this gives 62.99, which the cast cuts to 62 pixels.
  if (auto* events = gameObject()->GetComponent<eng::EventSystem>())
    events->pixelDragThreshold = static_cast<int>(eng::Screen::dpi() * 0.5f / kCentimetresPerInch);
}

}  // namespace BaseFrame
