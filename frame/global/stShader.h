#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"

// One object's material as it was when recorded, so a shader swap can be undone.
struct stShader {
  stShader() = default;
  // From none: an empty record with an empty name; otherwise from the object's renderer's material.
  explicit stShader(eng::Transform* transform) : m_pTransform(transform) {
    eng::Renderer* renderer = transform ? transform->gameObject()->GetComponent<eng::Renderer>() : nullptr;
    if (!renderer || !renderer->sharedMaterial()) return;
    m_pMaterial = renderer->sharedMaterial();
    m_szShaderName = m_pMaterial->shaderName();
    m_pTexture = m_pMaterial->mainTexture();
  }

  eng::Ref<eng::Transform> m_pTransform;
  std::string m_szShaderName;
  std::shared_ptr<eng::Material> m_pMaterial;
  std::string m_pTexture;
};
