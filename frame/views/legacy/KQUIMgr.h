#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "frame/views/legacy/KQUI.h"

namespace BaseFrame {

// The registry of older interface objects that finds the touched one: of several under the point,
// the nearest (smallest z), and at equal z the smaller id. Type 0 asks for any type.
class KQUIMgr {
 public:
  static constexpr std::uint8_t kDefaultType = 2;

  KQUIMgr() = default;
  KQUIMgr(eng::GameObject* object, const eng::Rect& rect, std::uint8_t type)
      : m_pSceneObject(object), m_Rect(rect), m_bType(type) {}

  void SetRect(const eng::Rect& rect) { m_Rect = rect; }
  void SetStatus(eUIStatus status) { m_eStatus = status; }
  std::shared_ptr<KQUI> OnAddUI(int id, std::uint8_t type, eng::GameObject* object);
  // An id already registered keeps its UI; the newcomer is logged.
  void AddUI(const std::shared_ptr<KQUI>& ui);
  std::shared_ptr<KQUI> GetUI(int id) const;

  // The touched UI's id; 0 for none or while the manager is inactive.
  int IsTouched(float x, float y, std::uint8_t type) const;
  int IsTouched(float x, float y, float z, std::uint8_t type) const;
  std::shared_ptr<KQUI> TouchedUI(float x, float y, std::uint8_t type) const { return Pick(x, y, type, false); }
  // Only among UIs whose object is active.
  std::shared_ptr<KQUI> TouchedUI(float x, float y, float /*z*/, std::uint8_t type) const { return Pick(x, y, type, true); }
  std::shared_ptr<KQUI> GetTouchedUI(float x, float y, float z, std::uint8_t type) const { return TouchedUI(x, y, z, type); }

  void UnActivate() { SetEveryStatus(eUIStatus::UnActive); }
  void Activate() { SetEveryStatus(eUIStatus::Active); }
  void Touched() { SetEveryStatus(eUIStatus::Touched); }
  eUIStatus GetStatus() const { return m_eStatus; }

  std::map<int, std::shared_ptr<KQUI>> m_mapData;
  eng::Ref<eng::GameObject> m_pSceneObject;
  eng::Rect m_Rect;
  eUIStatus m_eStatus = eUIStatus::Active;
  std::uint8_t m_bType = kDefaultType;

 private:
  std::shared_ptr<KQUI> Pick(float x, float y, std::uint8_t type, bool activeOnly) const;
  void SetEveryStatus(eUIStatus status);
};

}  // namespace BaseFrame
