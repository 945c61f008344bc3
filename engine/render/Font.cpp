#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/CharClass.h"
#include "engine/services/Log.h"

namespace eng {


std::unique_ptr<Font> Font::Open(const FontFace& face, std::shared_ptr<const FontFile> file, int pixelSize) {
  if (!file) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, pixelSize, face.index) : nullptr;
  if (!font) {
    Log::Warning(LogCategory::System,
                 "Font: cannot open " + face.path + " (face " + std::to_string(face.index) + "): " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  return std::unique_ptr<Font>(new Font(font, face, std::move(file), pixelSize));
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

bool Font::DrawInto(PixelBuffer& target, int x, int y, Color color, const std::string& utf8, TextScript script) {
  if (utf8.empty()) return true;
  UseScript(script);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    Log::Warning(LogCategory::System, std::string("Font: cannot render text: ") + TTF_GetError());
    return false;
  }
  bool drawn = rendered->format->format == SDL_PIXELFORMAT_ARGB8888;
  if (drawn) {
    // White glyphs whose alpha is their coverage: the alpha byte of each 32-bit pixel is all there is.
    constexpr int kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
    SDL_LockSurface(rendered);
    target.CompositeCoverage({static_cast<const std::uint8_t*>(rendered->pixels) + kAlphaByte, 4, rendered->pitch,
                              rendered->w, rendered->h},
                             x, y, color);
    SDL_UnlockSurface(rendered);
  } else {
    Log::Warning(LogCategory::System, "Font: unexpected glyph image format");
  }
  SDL_FreeSurface(rendered);
  return drawn;
}

}  // namespace eng
