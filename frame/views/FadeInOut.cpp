/*
 * Moves an alpha value step by step and draws a texture with it until the fade ends. OnInit has to
 * come before the first OnFade, because the direction is 0 until then. Once OnFade has flagged the
 * end, OnDraw draws nothing.
 */
#include "frame/views/FadeInOut.h"

#include "engine/core/Screen.h"
#include "engine/render/ImmediateGui.h"

namespace BaseFrame {

FadeInOut::FadeInOut(std::shared_ptr<const eng::Sprite> texture)
    : FadeInOut(std::move(texture), float(eng::Screen::width()), float(eng::Screen::height())) {}

FadeInOut::FadeInOut(std::shared_ptr<const eng::Sprite> texture, float width, float height)
    : m_pFadeTexture(std::move(texture)),
      m_fWidth(width),
      m_fHeight(height),
      m_Rect{0, 0, width, height},
      m_Color(eng::ImmediateGui::color) {}

void FadeInOut::OnInit(FadeType type) {
  m_bFadetype = type;
  m_fDrawDepth = kDrawDepth;
  switch (type) {
    case FadeType::IN:
    case FadeType::INOUT:
      m_fAlpha = 1;
      m_fFadeDir = -1;
      break;
    case FadeType::OUT:
    case FadeType::OUTIN:
      m_fAlpha = 0;
      m_fFadeDir = 1;
      break;
  }
  m_flagFadeInOut = type == FadeType::INOUT || type == FadeType::OUTIN;
}

// More than a test: it also turns a two-way fade round at its midpoint, so it must run before
// every step.
bool FadeInOut::ReachedEnd() {
  switch (m_bFadetype) {
    case FadeType::IN:
      return m_fAlpha <= 0.1f;
    case FadeType::OUT:
      return m_fAlpha >= 1.1f;
    case FadeType::INOUT:
      if (m_flagFadeInOut) {
        if (m_fAlpha <= 0.01f) {
          m_fFadeDir = 1;
          m_flagFadeInOut = false;
        }
        return false;
      }
      return m_fAlpha >= 1;
    case FadeType::OUTIN:
      if (m_flagFadeInOut) {
        if (m_fAlpha >= 1.25f) {
          // The way back runs at one and a half times the speed of the way up.
          m_fFadeDir = -1.5f;
          m_flagFadeInOut = false;
        }
        return false;
      }
      return m_fAlpha <= 0.1f;
  }
  return false;
}

float FadeInOut::OnFade(float speed) {
  // Tested before stepping, so the end is flagged on the call after the alpha crosses its limit.
  if (ReachedEnd()) {
    m_flagEnd = true;
    return m_fAlpha;
  }
  m_fAlpha += m_fFadeDir * speed;
  // Replaces whatever alpha SetColor supplied.
  m_Color.a = m_fAlpha;
  return m_fAlpha;
}

void FadeInOut::OnDraw() const {
  if (m_flagEnd) return;
  eng::ImmediateGui::DrawTexture(m_Rect, m_pFadeTexture, m_Color, m_fDrawDepth);
}

}  // namespace BaseFrame
