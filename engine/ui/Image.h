#pragma once
#include <memory>

#include "engine/render/SizedTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite (or, without one, a flat rectangle) tinted by its colour; Filled shows only part of
// it, by fillAmount, cut horizontally, vertically or as a clock hand sweeping round.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;                                     // Horizontal
  static constexpr int kOriginBottom = 0, kOriginTop = 1;                                     // Vertical
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;  // Radial360

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Sizes the rectangle to the sprite's pixel size (one canvas unit per pixel).
  void SetNativeSize();

  void Draw(UiDrawContext& context, const UiNode& node) override;

 private:
  void DrawLinearFill(UiDrawContext& context, const UiNode& node, Color tint);
  void DrawRadialFill(UiDrawContext& context, const UiNode& node, Color tint);

  std::shared_ptr<const Sprite> sprite_;
  SizedTexture sized_;  // the sprite at its on-screen size, for the simple type
  float fillAmount_ = 1;
};

}  // namespace eng
