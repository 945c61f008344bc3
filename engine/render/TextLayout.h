#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRun.h"
#include "engine/render/TextStyle.h"

namespace eng {

// Runs broken into lines (at spaces, between ideographs, at '\n', inside a word only when the
// word alone is wider than the wrap width) and positioned inside a block of width x height.
class TextLayout {
 public:
  struct Segment {
    std::string utf8;
    int fontIndex = -1;  // -1: no font, drawn as boxes
    TextScript script = TextScript::Common;
    Color color;
    int x = 0, y = 0;  // top-left of the glyph image inside the block
    int width = 0;
    int height = 0;  // ascent + descent of the font
  };

  static TextLayout Build(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& style);

  int width() const { return width_; }
  int height() const { return height_; }
  int lineCount() const { return lineCount_; }
  const std::vector<Segment>& segments() const { return segments_; }

  // Box glyph size used when no font exists.
  static int BoxAdvance(int pixelSize) { return pixelSize * 6 / 10 + 1; }

 private:
  int width_ = 0, height_ = 0, lineCount_ = 0;
  std::vector<Segment> segments_;
};

}  // namespace eng
