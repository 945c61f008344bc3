#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/global/stShader.h"

// Swaps every material of a hierarchy for one shader, tinted grey with a chosen alpha, and back.
class ShaderManager {
 public:
  ShaderManager(eng::GameObject* root, std::string shaderName);

  void OnChangeShader(float alpha);
  void OnReformShader();
  bool IsChangeShader() const { return m_flagChangeShader; }
  // The first record of that object, or an empty one.
  stShader GetShader(eng::Transform* transform) const;
  void RemoveShader(eng::Transform* transform);

  eng::Ref<eng::GameObject> m_pSceneObject;
  std::vector<stShader> m_listShader;
  std::string m_szChangeShaderName;
  bool m_flagChangeShader = false;

 private:
  void Record(eng::Transform* transform);
};
