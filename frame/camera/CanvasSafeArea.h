#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

namespace BaseFrame {

// Anchors a UI panel to the screen's safe area, which on the supported screens is the whole screen.
class CanvasSafeArea : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> _panel;

  // Takes the rectangle of its own object as the panel and fits it again.
  void Reset();
  // The portrait safe area of a 2436-pixel-tall notched phone.
  void TryiPhoneXSafeArea();

 protected:
  void Start() override { ApplySafeArea(SafeArea()); }

 private:
  static eng::Rect SafeArea();
  void ApplySafeArea(eng::Rect area);
};

}  // namespace BaseFrame
