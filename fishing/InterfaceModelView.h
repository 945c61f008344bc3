#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace eng {
class Camera;
}

// Draws what the interface camera sees (the landed or the lost fish and the landing line, on the
// "UI" layer) at this place of the interface: on its card, over what the card drew before it and
// under what is drawn after (popups). The world pass leaves that camera out, so these models are
// drawn only here. The camera is aimed for the draw so that `shownPoint` (default: this object's
// own world position, for models parented to it) lands on the centre of this rectangle, with one
// world unit drawn `canvasUnitsPerWorldUnit` canvas units long.
class InterfaceModelView : public eng::Graphic {
 public:
  std::optional<eng::Vector3> shownPoint;
  float canvasUnitsPerWorldUnit = 1;

  void Draw(eng::UiDrawContext& context, const eng::UiNode& node) override;

 private:
  eng::Camera* InterfaceCamera();

  eng::Ref<eng::Camera> camera_;
};
