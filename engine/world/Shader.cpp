/*
 * Keeps a process-wide table of shaders by name, which materials search on each lookup instead of
 * holding a shader.
 */
#include "engine/world/Shader.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Registry() {
  // Built on first call, so the default entry exists before any Find or Register reaches the
  // table.
  static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders{
      {"Sprites/Default", std::make_shared<const Shader>("Sprites/Default", std::vector<std::string>{"_MainTex", "_Color"},
                                                         Shader::kTransparentQueue)}};
  return shaders;
}
}  // namespace

bool Shader::HasProperty(std::string_view property) const {
  return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  auto& shaders = Registry();
  auto it = shaders.find(name);
  return it == shaders.end() ? nullptr : it->second;
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
  // Null is ignored. A replaced shader stays alive for callers that still hold its pointer.
  if (shader) Registry()[shader->name()] = std::move(shader);
}

}  // namespace eng
