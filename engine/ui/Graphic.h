#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiNode.h"

namespace eng {

// Something drawn in a canvas that the pointer can hit.
class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // A multiplier on top of `color` that widgets own (button state tints, toggle marks), so
  // they never overwrite the colour game code set.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  // colour x tint, with the canvas groups' alpha.
  Color DrawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
  }

  virtual void Draw(UiDrawContext& context, const UiNode& node) = 0;
  // `screenPoint` in screen pixels, y down.
  virtual bool IsHit(Vector2 screenPoint, const UiNode& node) const {
    return node.layout.rect.Contains(screenPoint) && (!node.clip || node.clip->Contains(screenPoint));
  }

 private:
  Color tint_ = Color::white();
};

}  // namespace eng
