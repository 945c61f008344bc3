#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontFile.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextScript.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// One face opened at one pixel size, shaped with HarfBuzz through SDL_ttf.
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
  // Draws `utf8` in `color` over `target` with the glyph images' top-left at (x, y); false, with
  // a log line, when SDL_ttf cannot render it.
  bool DrawInto(PixelBuffer& target, int x, int y, Color color, const std::string& utf8, TextScript script);

 private:
  Font(TTF_Font* font, FontFace face, std::shared_ptr<const FontFile> file, int pixelSize)
      : font_(font), face_(std::move(face)), file_(std::move(file)), pixelSize_(pixelSize) {}
  void UseScript(TextScript script);

  TTF_Font* font_;
  FontFace face_;
  std::shared_ptr<const FontFile> file_;  // read by the TTF font until it closes
  int pixelSize_;
  TextScript shapingScript_ = TextScript::Other;  // what SDL_ttf was last told; Other = not yet set
};

}  // namespace eng
