#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/CharClass.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// SDL_ttf's blended output as straight-alpha RGBA: its glyphs are white, so only coverage varies.
PixelBuffer WhiteGlyphs(SDL_Surface* rendered) {
  if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
    Log::Warning(LogCategory::System, "Font: unexpected glyph image format");
    return {};
  }
  PixelBuffer out(rendered->w, rendered->h);
  SDL_LockSurface(rendered);
  for (int y = 0; y < rendered->h; ++y) {
    const auto* row = static_cast<const Uint32*>(static_cast<const void*>(
        static_cast<const Uint8*>(rendered->pixels) + static_cast<std::ptrdiff_t>(y) * rendered->pitch));
    PixelBuffer::Rgba* to = out.data() + static_cast<std::ptrdiff_t>(y) * out.width();
    for (int x = 0; x < rendered->w; ++x) {
      if (auto alpha = static_cast<std::uint8_t>(row[x] >> 24)) to[x] = {255, 255, 255, alpha};
    }
  }
  SDL_UnlockSurface(rendered);
  return out;
}

}  // namespace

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

PixelBuffer Font::Render(const std::string& utf8, TextScript script) {
  if (utf8.empty()) return {};
  UseScript(script);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    Log::Warning(LogCategory::System, std::string("Font: cannot render text: ") + TTF_GetError());
    return {};
  }
  PixelBuffer out = WhiteGlyphs(rendered);
  SDL_FreeSurface(rendered);
  return out;
}

}  // namespace eng
