#pragma once
#include <array>
#include <string>

#include "frame/global/Singleton.h"

// The two fish-model shaders by kind. Only the start-up step is here; looking shaders up needs the
// engine's materials.
class ZRShaderManager : public Singleton<ZRShaderManager> {
 public:
  bool LoadShaderFiles();

  bool _isLoad = false;
  const std::array<std::string, 2> _shaderNames = {"Mobile/Diffuse", "MatCap/Vertex/Textured Multiply"};
};
