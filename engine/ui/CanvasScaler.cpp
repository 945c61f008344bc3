/*
 * Turns a screen size into pixels per canvas unit, and the safe area into a pixel rectangle or
 * canvas anchors.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace eng {

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // A side of zero would divide by zero or give a scale of 0, which callers such as Canvas divide
  // by.
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float byWidth = static_cast<float>(screenWidth) / referenceResolution.x;
  float byHeight = static_cast<float>(screenHeight) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logWidth = std::log2(byWidth), logHeight = std::log2(byHeight);
  // Blending logarithms weighs ratios evenly: scales 2 and 0.5 have logs 1 and -1, so a match of
  // 0.5 gives 1, where a plain average gives 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectF CanvasScaler::SafeAreaRect() {
  Rect safe = Screen::safeArea();  // y up, from the bottom edge
  // Flips to y down: with height 1000, a safe area at y 30 and 900 high has its top at 70.
  return {safe.x, static_cast<float>(Screen::height()) - safe.y - safe.height, safe.width, safe.height};
}

void CanvasScaler::SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax) {
  Rect safe = Screen::safeArea();
  float w = static_cast<float>(std::max(1, Screen::width())), h = static_cast<float>(std::max(1, Screen::height()));
  anchorMin = {safe.x / w, safe.y / h};
  anchorMax = {(safe.x + safe.width) / w, (safe.y + safe.height) / h};
}

}  // namespace eng
