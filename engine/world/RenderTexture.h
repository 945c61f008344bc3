#pragma once
#include <string>

namespace eng {

// A picture a camera draws into instead of the window; materials name it as a texture.
struct RenderTexture {
  enum class Format { ARGB32 };
  enum class FilterMode { Point, Bilinear, Trilinear };

  std::string name;
  int width = 0;
  int height = 0;
  int depth = 24;  // bits of the depth buffer
  Format format = Format::ARGB32;
  bool useMipMap = false;
  FilterMode filterMode = FilterMode::Bilinear;
  int anisoLevel = 0;
};

}  // namespace eng
