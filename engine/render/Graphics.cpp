/*
 * Keeps one process-wide State and fills it on demand: fonts on first use, and renderer, text and
 * sprites together through Build. Asking for any of those three with no renderer installed, even
 * after Shutdown, builds them over a NullRenderer.
 */
#include "engine/render/Graphics.h"

#include "engine/render/NullRenderer.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

struct State {
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<IRenderer> renderer;
  std::unique_ptr<TextRenderer> text;
  std::unique_ptr<SpriteBank> sprites;
};

State& Current() {
  static State state;
  return state;
}

// Neither Install nor Shutdown resets the library, so the file index and the chosen language carry
// over to the next renderer.
FontLibrary& Fonts() {
  auto& s = Current();
  if (!s.fonts) s.fonts = std::make_unique<FontLibrary>();
  return *s.fonts;
}

void Build(std::unique_ptr<IRenderer> renderer) {
  auto& s = Current();
  // Sprites are built over the text renderer and both over the old renderer, so they go before it
  // is replaced.
  s.sprites.reset();
  s.text.reset();
  s.renderer = std::move(renderer);
  s.text = std::make_unique<TextRenderer>(*s.renderer, Fonts());
  s.sprites = std::make_unique<SpriteBank>(*s.renderer, s.text.get());
}

State& Ready() {
  auto& s = Current();
  if (!s.renderer) Build(std::make_unique<NullRenderer>());
  return s;
}

}  // namespace

// References got earlier from renderer(), text() and sprites() are dead after this call.
void Graphics::Install(std::unique_ptr<IRenderer> renderer) {
  if (!renderer) {
    // A renderer that failed to open: draw nothing rather than through a null one.
    Log::Error(LogCategory::System, "Graphics: no renderer given; nothing is drawn");
    renderer = std::make_unique<NullRenderer>();
  }
  Build(std::move(renderer));
}

void Graphics::Shutdown() {
  auto& s = Current();
  s.sprites.reset();
  s.text.reset();
  s.renderer.reset();
}

void Graphics::SetTextLanguage(std::string_view code) { Fonts().SetLanguage(code); }

FontLibrary& Graphics::fonts() { return Fonts(); }
IRenderer& Graphics::renderer() { return *Ready().renderer; }
TextRenderer& Graphics::text() { return *Ready().text; }
SpriteBank& Graphics::sprites() { return *Ready().sprites; }

}  // namespace eng
