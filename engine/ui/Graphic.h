#pragma once
#include <optional>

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
  // A later SetTint or cross-fade replaces a cross-fade under way.
  void SetTint(Color tint) {
    tint_ = tint;
    fade_.reset();
  }
  Color tint() const { return tint_; }
  // Fades the tint to `target` over `seconds` of game time (real time with ignoreTimeScale);
  // without useAlpha the tint keeps its alpha.
  void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);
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

 protected:
  void Update() override;

 private:
  struct Fade {
    Color from, to;
    float seconds = 0, elapsed = 0;
    bool unscaled = false;
  };
  Color tint_ = Color::white();
  std::optional<Fade> fade_;
};

}  // namespace eng
