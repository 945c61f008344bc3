#pragma once
#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"

namespace eng {

// How a text is laid out and coloured, in output pixels.
struct TextStyle {
  int pixelSize = 24;
  Color color = Color::white();  // untagged text; its alpha is applied when drawing, not baked
  TextAnchor alignment = TextAnchor::UpperLeft;
  int wrapWidth = 0;         // 0 = no wrapping
  float lineSpacing = 1.0f;  // multiple of the font's line height
  bool richText = true;      // parse <color> tags
};

}  // namespace eng
