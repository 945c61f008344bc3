/*
 * Wraps a scene object so that it can be hit-tested, given text and retextured. The object is held
 * by reference and looked up again on each call, so once it is gone the name is empty, the
 * position is zero and nothing is touched. Hit testing uses the renderer's bounds and not m_Rect.
 */
#include "frame/views/legacy/KQUI.h"

#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "engine/world/Renderer.h"

namespace BaseFrame {

KQUI::KQUI(int id, std::uint8_t type, eng::GameObject* object) : m_nID(id), m_bType(type), m_pSceneObject(object) {
  // The parent is recorded once; moving the object under another parent later does not update it.
  if (object && object->transform()->parent()) m_pParentObject = object->transform()->parent()->gameObject();
}

std::string KQUI::GetName() const {
  const eng::GameObject* object = m_pSceneObject.get();
  return object ? object->name() : std::string();
}

eng::Vector3 KQUI::GetPosition() const {
  const eng::GameObject* object = m_pSceneObject.get();
  return object ? object->transform()->position() : eng::Vector3::zero();
}

bool KQUI::IsTouched(float x, float y) const {
  const eng::GameObject* object = m_pSceneObject.get();
  if (m_eStatus == eUIStatus::UnActive || !object) return false;
  const eng::Renderer* renderer = object->GetComponent<eng::Renderer>();
  if (!renderer) return false;
  const auto box = renderer->bounds();
  return box && box->Contains({x, y, object->transform()->position().z});
}

void KQUI::SetString(const std::string& text, const std::string& colour) {
  const std::string shown = colour.empty() ? text : "<color=" + colour + ">" + text + "</color>";
  eng::GameObject* object = m_pSceneObject.get();
  if (!object) {
    eng::Log::Info(eng::LogCategory::Misc, shown);
    return;
  }
  // An object without a Text component drops the text, and nothing is logged.
  if (eng::Text* label = object->GetComponent<eng::Text>()) label->text = shown;
}

void KQUI::OnChangeTexture(const std::string& texture) {
  eng::GameObject* object = m_pSceneObject.get();
  eng::Renderer* renderer = object ? object->GetComponent<eng::Renderer>() : nullptr;
  if (!renderer) return;
  auto material = renderer->material();
  // Setting the texture already in use leaves the material untouched.
  if (material->mainTexture() != texture) material->SetMainTexture(texture);
}

}  // namespace BaseFrame
