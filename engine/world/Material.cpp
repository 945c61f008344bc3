/*
 * Answers lookups on a material, giving a fixed default for a value that was not set and asking
 * the registered shader for the queue or property the material lacks.
 */
#include "engine/world/Material.h"

namespace eng {

int Material::renderQueue() const {
  // Any negative queue counts as unset, so SetRenderQueue(-5) has the same effect as
  // ResetRenderQueue().
  if (renderQueue_ >= 0) return renderQueue_;
  auto s = shader();
  return s ? s->renderQueue() : Shader::kGeometryQueue;
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

std::string Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? std::string{} : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  if (floats_.count(property) || colors_.count(property) || textures_.count(property)) return true;
  auto s = shader();
  return s && s->HasProperty(property);
}

}  // namespace eng
