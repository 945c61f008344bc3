/*
 * Opens the same mapped bytes twice, once through SDL_ttf for line metrics and glyph lookup and
 * once through GlyphShaper for widths and pixels. A Font exists only when both opens succeed, so
 * the methods use either handle without a null check.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/services/Log.h"

namespace eng {

std::unique_ptr<Font> Font::Open(const FontFace& face, std::shared_ptr<const FontFile> file, int pixelSize) {
  if (!file) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  // The 1 hands the stream to SDL_ttf, which closes it even when the open fails.
  TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, pixelSize, face.index) : nullptr;
  if (!font) {
    Log::Warning(LogCategory::System,
                 "Font: cannot open " + face.path + " (face " + std::to_string(face.index) + "): " + TTF_GetError());
    return nullptr;
  }
  auto shaper = GlyphShaper::Open(file, face.index, pixelSize);
  if (!shaper) {
    Log::Warning(LogCategory::System, "Font: FreeType cannot read " + face.path + " (face " + std::to_string(face.index) + ")");
    TTF_CloseFont(font);
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(font, std::move(shaper), face, std::move(file), pixelSize));
}

// Runs before the members are destroyed, so file_ still holds the bytes while the TTF font closes.
Font::~Font() { TTF_CloseFont(font_); }

bool Font::Provides(char32_t cp) const { return TTF_GlyphIsProvided32(font_, cp) != 0; }
int Font::ascent() const { return TTF_FontAscent(font_); }
int Font::descent() const { return -TTF_FontDescent(font_); }
int Font::lineSkip() const { return TTF_FontLineSkip(font_); }

int Font::Measure(const std::string& utf8, TextScript script) { return shaper_->Measure(utf8, script); }

void Font::DrawInto(PixelBuffer& target, int x, int y, Color color, const std::string& utf8, TextScript script) {
  // The shaper takes a baseline, not a top edge: y 10 with ascent 14 draws at 24.
  shaper_->Draw(target, x, y + ascent(), color, utf8, script);
}

}  // namespace eng
