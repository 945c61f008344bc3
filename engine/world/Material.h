#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/world/Shader.h"

namespace eng {

// A parameter bag for drawing: a shader name and named floats, colours and textures (sprite
// names). Renderers share one through a shared_ptr, or own a copy (Renderer::material()).
class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  explicit Material(std::string shaderName = "Sprites/Default", std::string name = {})
      : name(std::move(name)), shaderName_(std::move(shaderName)) {}

  std::string name;
  Vector2 mainTextureOffset{0, 0};
  Vector2 mainTextureScale{1, 1};

  const std::string& shaderName() const { return shaderName_; }
  void SetShader(std::string shaderName) { shaderName_ = std::move(shaderName); }
  // Null when the shader is not registered.
  std::shared_ptr<const Shader> shader() const { return Shader::Find(shaderName_); }

  // The queue set here, else the shader's, else the geometry queue.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  void ResetRenderQueue() { renderQueue_ = -1; }

  Color color() const { return GetColor(kColor); }
  void SetColor(Color c) { SetColor(kColor, c); }
  // Sprite name of the main texture; empty for none.
  std::string mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::string spriteName) { SetTexture(kMainTexture, std::move(spriteName)); }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(std::string_view property) const;  // 0 when not set
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  Color GetColor(std::string_view property) const;  // white when not set
  void SetTexture(const std::string& property, std::string spriteName) { textures_[property] = std::move(spriteName); }
  std::string GetTexture(std::string_view property) const;  // empty when not set
  // Set on this material, or read by its shader.
  bool HasProperty(std::string_view property) const;

 private:
  std::string shaderName_;
  int renderQueue_ = -1;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace eng
