#pragma once
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRun.h"
#include "engine/render/TextSpan.h"

namespace eng {

// Splits text into runs by which font of the chain has each character's glyph.
// Spaces, punctuation and combining marks stay with the run before them when its font has them,
// so "안녕 하세요" is one run and a Thai vowel mark never leaves its consonant.
class FontFallback {
 public:
  static std::vector<TextRun> Split(FontLibrary& fonts, int pixelSize, const std::vector<TextSpan>& spans);
};

}  // namespace eng
