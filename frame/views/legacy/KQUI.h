#pragma once
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector3.h"
#include "frame/views/legacy/eUIStatus.h"

namespace BaseFrame {

// An older hit-tested interface object: a scene object with an id, a type and a status, touched
// where its renderer's bounds are.
class KQUI {
 public:
  KQUI(int id, std::uint8_t type, eng::GameObject* object);

  std::string GetName() const;
  eng::GameObject* GetSceneObject() const { return m_pSceneObject.get(); }
  int GetID() const { return m_nID; }
  std::uint8_t GetType() const { return m_bType; }
  eUIStatus GetStatus() const { return m_eStatus; }
  void SetStatus(eUIStatus status) { m_eStatus = status; }
  eng::Vector3 GetPosition() const;
  void SetRect(const eng::Rect& rect) { m_Rect = rect; }
  void SetRect(float left, float top, float width, float height) { m_Rect = {left, top, width, height}; }

  // False while inactive or without an object or renderer; the point is taken at the object's own z.
  bool IsTouched(float x, float y) const;
  // A non-empty colour wraps the text in a colour tag. Without an object the text is logged.
  void SetString(const std::string& text, const std::string& colour);
  void OnChangeTexture(const std::string& texture);

  int m_nID;
  std::uint8_t m_bType;
  eUIStatus m_eStatus = eUIStatus::Active;
  eng::Ref<eng::GameObject> m_pSceneObject;
  eng::Ref<eng::GameObject> m_pParentObject;
  eng::Rect m_Rect;
};

}  // namespace BaseFrame
