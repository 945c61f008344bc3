#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontFile.h"
#include "engine/render/GlyphShaper.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextScript.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// One face opened at one pixel size: SDL_ttf for its line metrics and the characters it has,
// GlyphShaper for shaping, measuring and drawing.
class Font {
 public:
  // Null, with a log line, when `file` (the face's file, mapped) holds no such face.
  static std::unique_ptr<Font> Open(const FontFace& face, std::shared_ptr<const FontFile> file, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontFace& face() const { return face_; }
  int pixelSize() const { return pixelSize_; }
  bool Provides(char32_t cp) const;
  int ascent() const;
  int descent() const;  // positive, below the baseline
  int lineSkip() const;
  // Width in pixels of `utf8` shaped as `script`.
  int Measure(const std::string& utf8, TextScript script);
  // Draws `utf8` in `color` over `target`, its line box's top-left at (x, y).
  void DrawInto(PixelBuffer& target, int x, int y, Color color, const std::string& utf8, TextScript script);

 private:
  Font(TTF_Font* font, std::unique_ptr<GlyphShaper> shaper, FontFace face, std::shared_ptr<const FontFile> file,
       int pixelSize)
      : font_(font), shaper_(std::move(shaper)), face_(std::move(face)), file_(std::move(file)), pixelSize_(pixelSize) {}

  TTF_Font* font_;
  std::unique_ptr<GlyphShaper> shaper_;
  FontFace face_;
  std::shared_ptr<const FontFile> file_;  // read by the TTF font until it closes
  int pixelSize_;
};

}  // namespace eng
