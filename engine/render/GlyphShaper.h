#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/FontFile.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextScript.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
struct hb_font_t;
struct hb_buffer_t;

namespace eng {

// One face at one pixel size, shaped with HarfBuzz and rasterised by FreeType (light hinting, grey
// anti-aliasing), with every glyph image kept once made: SDL_ttf's own cache holds 256 glyphs by
// index, so the syllables of a Korean paragraph keep pushing each other out.
class GlyphShaper {
 public:
  // Null when FreeType cannot read the face.
  static std::unique_ptr<GlyphShaper> Open(std::shared_ptr<const FontFile> file, long faceIndex, int pixelSize);
  ~GlyphShaper();
  GlyphShaper(const GlyphShaper&) = delete;
  GlyphShaper& operator=(const GlyphShaper&) = delete;

  // The pen's advance over `utf8` shaped as `script`, in whole pixels.
  int Measure(std::string_view utf8, TextScript script);
  // Draws `utf8` in `color` with its baseline starting at (x, baseline).
  void Draw(PixelBuffer& target, int x, int baseline, Color color, std::string_view utf8, TextScript script);

 private:
  struct Glyph {
    int left = 0, top = 0;  // from the pen position on the baseline to the image's top-left, y up
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };

  GlyphShaper(std::shared_ptr<const FontFile> file, FT_Library library, FT_Face face);
  unsigned Shape(std::string_view utf8, TextScript script);
  const Glyph& GlyphOf(std::uint32_t index);

  std::shared_ptr<const FontFile> file_;  // FreeType reads the face from it until it is closed
  FT_Library library_;
  FT_Face face_;
  hb_font_t* font_;
  hb_buffer_t* buffer_;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

}  // namespace eng
