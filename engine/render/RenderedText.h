#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace eng {

// A laid-out text block uploaded as one texture (null when the text draws nothing).
struct RenderedText {
  std::shared_ptr<Texture> texture;
  int width = 0, height = 0;  // the laid-out block, which alignment works with
  int lineCount = 0;
  // The texture is this much wider on each side than the block: a glyph's ink may reach past its
  // advance (the last "s" of a line), and the texture must not cut it off.
  int inkMargin = 0;
};

}  // namespace eng
