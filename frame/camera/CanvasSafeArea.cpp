/*
 * Turns a pixel rectangle into the panel's anchors, which are fractions of the screen size.
 * Without a panel, or with a screen size of zero, the anchors stay untouched, which also avoids a
 * division by zero.
 */
#include "frame/camera/CanvasSafeArea.h"

#include "engine/core/GameObject.h"

namespace BaseFrame {

void CanvasSafeArea::Reset() {
  _panel = gameObject()->rectTransform();
  ApplySafeArea(SafeArea());
}

// The vertical pixels are fixed: on a screen 2436 pixels tall the anchors run from about 0.042 to
// 0.946 of the height.
void CanvasSafeArea::TryiPhoneXSafeArea() { ApplySafeArea({0, 102, float(eng::Screen::width()), 2202}); }

eng::Rect CanvasSafeArea::SafeArea() { return {0, 0, float(eng::Screen::width()), float(eng::Screen::height())}; }

void CanvasSafeArea::ApplySafeArea(eng::Rect area) {
  eng::RectTransform* panel = _panel.get();
  const float width = float(eng::Screen::width());
  const float height = float(eng::Screen::height());
  if (!panel || width <= 0 || height <= 0) return;
  panel->anchorMin = {area.x / width, area.y / height};
  panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

}  // namespace BaseFrame
