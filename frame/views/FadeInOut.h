#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"
#include "frame/views/FadeType.h"

namespace BaseFrame {

// A full-screen texture fade drawn in immediate mode, stepped by its owner.
class FadeInOut {
 public:
  static constexpr int kDrawDepth = -1000;

  explicit FadeInOut(std::shared_ptr<const eng::Sprite> texture);
  FadeInOut(std::shared_ptr<const eng::Sprite> texture, float width, float height);

  void SetColor(eng::Color color) { m_Color = color; }
  // The drawn rectangle keeps the size it was made with.
  void SetSize(float width, float height) {
    m_fWidth = width;
    m_fHeight = height;
  }
  void OnInit(FadeType type);
  // One step of `speed`; returns the alpha.
  float OnFade(float speed);
  void OnDraw() const;
  bool IsEnd() const { return m_flagEnd; }
  float alpha() const { return m_fAlpha; }

 private:
  bool ReachedEnd();

  std::shared_ptr<const eng::Sprite> m_pFadeTexture;
  float m_fFadeDir = 0;  // alpha change per unit of speed
  float m_fAlpha = 0;
  FadeType m_bFadetype = FadeType::IN;
  float m_fWidth;
  float m_fHeight;
  eng::RectF m_Rect;
  int m_fDrawDepth = kDrawDepth;
  bool m_flagFadeInOut = false;  // the first half of a two-way fade runs
  bool m_flagEnd = false;
  eng::Color m_Color;
};

}  // namespace BaseFrame
