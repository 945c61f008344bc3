#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutRect.h"

namespace eng {

// Root of a tree of interface objects drawn over the screen. Root canvases draw in order of
// sortingOrder (then the order they are found in the scenes); a nested canvas draws with its
// parent unless overrideSorting gives it its own place.
class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only

  // No enabled canvas above it.
  bool isRootCanvas() const;
  // Pixels per canvas unit, from the CanvasScaler on this object (1 without one).
  float scaleFactor() const;
  // The whole screen at this canvas's scale. The canvas's RectTransform mirrors it (sizeDelta
  // is the screen in canvas units), so code can read the canvas size from it.
  LayoutRect RootLayout() const;
  void SyncRectTransform();

 protected:
  void Awake() override { SyncRectTransform(); }
  void OnEnable() override { SyncRectTransform(); }
};

}  // namespace eng
