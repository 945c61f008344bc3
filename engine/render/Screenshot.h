#pragma once
#include <string>

#include "engine/render/IRenderer.h"

namespace eng {

// Writes what a renderer shows to a PNG file.
class Screenshot {
 public:
  // False, with a log line, when the pixels cannot be read or the file cannot be written.
  static bool Save(IRenderer& renderer, const std::string& path);
  static bool SavePixels(const PixelBuffer& pixels, const std::string& path);
};

}  // namespace eng
