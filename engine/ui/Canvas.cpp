/*
 * Decides whether a canvas is a root and derives its area from the screen: RootLayout in pixels,
 * SyncRectTransform in canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace eng {

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->enabled()) return false;
  }
  return true;
}

float Canvas::scaleFactor() const {
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.0f;
}

LayoutRect Canvas::RootLayout() const {
  float s = scaleFactor();
  return {{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, {s, s}, 0};
}

void Canvas::SyncRectTransform() {
  RectTransform* rect = gameObject()->rectTransform();
  // A nested canvas keeps the rectangle it was given.
  if (!rect || !isRootCanvas()) return;
  float s = scaleFactor();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  // A 1440 x 2560 screen at scale 2 gives size 720 x 1280 and position 360, 640, which puts the
  // lower-left corner at the origin.
  rect->sizeDelta = {Screen::width() / s, Screen::height() / s};
  rect->anchoredPosition = rect->sizeDelta * 0.5f;
}

}  // namespace eng
