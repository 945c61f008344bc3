#pragma once
#include <memory>
#include <string_view>

#include "engine/render/FontLibrary.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBank.h"
#include "engine/render/TextRenderer.h"

namespace eng {

// The renderer, text renderer and sprite bank the game draws with. Until the app installs a
// window's renderer, a null renderer stands in, so headless runs and tests can look up sprites.
class Graphics {
 public:
  // Takes the renderer the frames are drawn with; text and sprites are made anew over it.
  // Null (a renderer that could not open) is logged and draws nothing.
  static void Install(std::unique_ptr<IRenderer> renderer);
  static void Shutdown();

  // Han characters take the glyph forms of this language ("ja", "zh-Hans", "zh-Hant"; else Korean).
  static void SetTextLanguage(std::string_view code);

  static FontLibrary& fonts();
  static IRenderer& renderer();
  static TextRenderer& text();
  static SpriteBank& sprites();
  // A named sprite; never null (a missing name draws a placeholder).
  static std::shared_ptr<const eng::Sprite> GetSprite(std::string_view name) { return sprites().Get(name); }
};

}  // namespace eng
