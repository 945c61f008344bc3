#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"

namespace eng {

// Sizes a canvas for the screen: with ScaleWithScreenSize, one canvas unit is one pixel at the
// reference resolution, and the scale follows the width, the height, or a blend (geometric)
// of both as matchWidthOrHeight goes from 0 to 1.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // Expand keeps the whole reference area on screen (the smaller scale of the two sides);
  // Shrink fills the screen with it (the larger).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{720, 1280};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height
  float scaleFactor = 1;         // ConstantPixelSize only

  // Output pixels per canvas unit for a screen of this size.
  float ScaleFor(int screenWidth, int screenHeight) const;

  // The screen's safe area in screen pixels (y down), and as anchors of the canvas (y up), for
  // a panel that must stay clear of notches.
  static RectF SafeAreaRect();
  static void SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax);
};

}  // namespace eng
