#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace eng {

// A laid-out text block uploaded as one texture (null when the text draws nothing).
struct RenderedText {
  std::shared_ptr<Texture> texture;
  int width = 0, height = 0;
  int lineCount = 0;
};

}  // namespace eng
