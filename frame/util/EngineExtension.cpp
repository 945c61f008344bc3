/*
 * Formats colours as hex text and finds the size of the canvas around a UI element.
 */
#include "frame/util/EngineExtension.h"

#include <cstdio>

#include "engine/ui/Canvas.h"

namespace BaseFrame {

std::string EngineExtension::ToRGBHex(const eng::Color& c) {
  // Seven characters and the terminating null fill the buffer exactly; ToByte's clamp keeps each
  // channel to two digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
  return text;
}

eng::Vector2 EngineExtension::GetCanvasSize(const eng::RectTransform* rectTransform) {
  const eng::Canvas* canvas = rectTransform ? rectTransform->gameObject()->GetComponentInParent<eng::Canvas>() : nullptr;
  const eng::RectTransform* canvasRect = canvas ? canvas->gameObject()->rectTransform() : nullptr;
  return canvasRect ? canvasRect->sizeDelta : eng::Vector2{};
}

}  // namespace BaseFrame
