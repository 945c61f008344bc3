#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/CharClass.h"
#include "engine/services/Log.h"

namespace eng {

std::unique_ptr<Font> Font::Open(const FontFace& face, int pixelSize) {
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font) {
    Log::Warning(LogCategory::System,
                 "Font: cannot open " + face.path + " (face " + std::to_string(face.index) + "): " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  return std::unique_ptr<Font>(new Font(font, face, pixelSize));
}

Font::~Font() { TTF_CloseFont(font_); }

bool Font::Provides(char32_t cp) const { return TTF_GlyphIsProvided32(font_, cp) != 0; }
int Font::ascent() const { return TTF_FontAscent(font_); }
int Font::descent() const { return -TTF_FontDescent(font_); }
int Font::lineSkip() const { return TTF_FontLineSkip(font_); }

void Font::UseScript(TextScript script) {
  if (script == TextScript::Common || script == TextScript::Other) script = TextScript::Latin;
  if (script == shapingScript_) return;
  // Fails only when SDL_ttf was built without HarfBuzz; shaping then stays per glyph.
  TTF_SetFontScriptName(font_, CharClass::ShapingTag(script));
  shapingScript_ = script;
}

int Font::Measure(const std::string& utf8, TextScript script) {
  if (utf8.empty()) return 0;
  UseScript(script);
  int w = 0;
  if (TTF_SizeUTF8(font_, utf8.c_str(), &w, nullptr) != 0) return 0;
  return w;
}

PixelBuffer Font::Render(const std::string& utf8, TextScript script) {
  if (utf8.empty()) return {};
  UseScript(script);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    Log::Warning(LogCategory::System, std::string("Font: cannot render text: ") + TTF_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  PixelBuffer out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const PixelBuffer::Rgba*>(static_cast<const void*>(
        static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch));
    for (int x = 0; x < rgba->w; ++x) out.Set(x, y, row[x]);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace eng
