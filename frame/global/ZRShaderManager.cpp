/*
 * Registers two shaders with the engine during static initialization; LoadShaderFiles then
 * resolves them by name into _dicShader, from which both GetShader overloads read. Before that
 * load, a lookup gives null.
 */
#include "frame/global/ZRShaderManager.h"

#include <vector>

namespace {
// The build carries its fish shaders from the start, as the engine carries "Sprites/Default".
const bool kShadersCarried = (ZRShaderManager::RegisterCarriedShaders(), true);
}  // namespace

void ZRShaderManager::RegisterCarriedShaders() {
  using Properties = std::vector<std::string>;
  eng::Shader::Register(std::make_shared<const eng::Shader>("Mobile/Diffuse", Properties{"_MainTex", "_Color"}));
  eng::Shader::Register(std::make_shared<const eng::Shader>("MatCap/Vertex/Textured Multiply",
                                                            Properties{"_MainTex", "_Color", kMatCapProperty}));
}

bool ZRShaderManager::LoadShaderFiles() {
  // The value is discarded; the constant exists for the registration its initializer performs.
  static_cast<void>(kShadersCarried);
  _dicShader.clear();
  for (const std::string& name : _shaderNames) {
    auto shader = eng::Shader::Find(name);
    if (!shader) return false;
    _dicShader[name] = std::move(shader);
  }
  _isLoad = true;
  return true;
}

std::shared_ptr<const eng::Shader> ZRShaderManager::GetShader(eZRShaderType type) const {
  const auto index = static_cast<std::size_t>(type);
  // Turns away Max, whose value 2 equals the array size, and negative values, which the cast makes
  // huge.
  if (index >= _shaderNames.size()) return nullptr;
  return GetShader(_shaderNames[index]);
}

std::shared_ptr<const eng::Shader> ZRShaderManager::GetShader(std::string_view name) const {
  // The map's std::less<> allows a search by string_view without building a string.
  auto it = _dicShader.find(name);
  return it == _dicShader.end() ? nullptr : it->second;
}
