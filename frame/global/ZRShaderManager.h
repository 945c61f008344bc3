#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/Shader.h"
#include "frame/global/Singleton.h"
#include "frame/global/eZRShaderType.h"

// The two fish-model shaders, looked up once by name at start-up and handed out by kind: the
// plain one for ordinary fish and the matcap one for special fish.
class ZRShaderManager : public Singleton<ZRShaderManager> {
 public:
  static constexpr const char* kMatCapProperty = "_MatCap";

  // Registers the fish shaders this build carries with the engine (done once at load).
  static void RegisterCarriedShaders();

  // False at the first name that is not carried; the shaders found before it stay.
  bool LoadShaderFiles();
  std::shared_ptr<const eng::Shader> GetShader(eZRShaderType type) const;
  std::shared_ptr<const eng::Shader> GetShader(std::string_view name) const;

  bool _isLoad = false;
  std::map<std::string, std::shared_ptr<const eng::Shader>, std::less<>> _dicShader;
  std::array<std::string, 2> _shaderNames = {"Mobile/Diffuse", "MatCap/Vertex/Textured Multiply"};
};
