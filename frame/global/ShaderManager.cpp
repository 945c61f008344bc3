/*
 * Records the materials of a hierarchy at construction, swaps in new grey ones on request and
 * later puts the recorded ones back. Both directions work from the records alone, so objects added
 * later are not touched, and one taken out with RemoveShader keeps the material it has at that
 * moment. Repeated swaps are fine, since the records are not taken again.
 */
#include "frame/global/ShaderManager.h"

#include <algorithm>
#include <memory>

namespace {
constexpr float kGrey = 0.5f;

eng::Renderer* RendererOf(const stShader& record) {
  return record.m_pTransform ? record.m_pTransform->gameObject()->GetComponent<eng::Renderer>() : nullptr;
}
}  // namespace

ShaderManager::ShaderManager(eng::GameObject* root, std::string shaderName)
    : m_pSceneObject(root), m_szChangeShaderName(std::move(shaderName)) {
  if (root) Record(root->transform());
}

void ShaderManager::Record(eng::Transform* transform) {
  stShader record(transform);
  // An object without a material gets no record, but its children are still visited.
  if (record.m_pMaterial) m_listShader.push_back(std::move(record));
  for (eng::Transform* child : transform->children()) Record(child);
}

void ShaderManager::OnChangeShader(float alpha) {
  for (const stShader& record : m_listShader) {
    eng::Renderer* renderer = RendererOf(record);
    if (!renderer) continue;
    // One new material per object, as each carries its own texture; the recorded material is not
    // modified.
    auto material = std::make_shared<eng::Material>(m_szChangeShaderName);
    // A shader without the colour property gets neither tint nor texture.
    if (material->HasProperty(eng::Material::kColor)) {
      material->SetColor({kGrey, kGrey, kGrey, alpha});
      material->SetMainTexture(record.m_pTexture);
    }
    renderer->SetSharedMaterial(material);
  }
  m_flagChangeShader = true;
}

void ShaderManager::OnReformShader() {
  if (!m_flagChangeShader) return;
  m_flagChangeShader = false;
  for (const stShader& record : m_listShader) {
    if (eng::Renderer* renderer = RendererOf(record)) renderer->SetSharedMaterial(record.m_pMaterial);
  }
}

stShader ShaderManager::GetShader(eng::Transform* transform) const {
  for (const stShader& record : m_listShader) {
    if (record.m_pTransform == transform) return record;
  }
  return stShader(nullptr);
}

void ShaderManager::RemoveShader(eng::Transform* transform) {
  auto found = std::find_if(m_listShader.begin(), m_listShader.end(),
                            [&](const stShader& record) { return record.m_pTransform == transform; });
  if (found != m_listShader.end()) m_listShader.erase(found);
}
