/*
 * Keeps UIs by id and finds the one under a point. Both IsTouched forms go through TouchedUI to
 * Pick and turn its result into an id. The manager's own status stops only IsTouched; TouchedUI
 * and GetTouchedUI still search, subject to each UI's own status.
 */
#include "frame/views/legacy/KQUIMgr.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace BaseFrame {

std::shared_ptr<KQUI> KQUIMgr::OnAddUI(int id, std::uint8_t type, eng::GameObject* object) {
  auto ui = std::make_shared<KQUI>(id, type, object);
  AddUI(ui);
  // If the id was already taken, this new UI is returned but GetUI keeps giving the earlier one.
  return ui;
}

void KQUIMgr::AddUI(const std::shared_ptr<KQUI>& ui) {
  if (!ui) return;
  if (!m_mapData.emplace(ui->GetID(), ui).second)
    eng::Log::Info(eng::LogCategory::Misc, "exit UI:" + std::to_string(ui->GetID()));
}

std::shared_ptr<KQUI> KQUIMgr::GetUI(int id) const {
  auto it = m_mapData.find(id);
  return it == m_mapData.end() ? nullptr : it->second;
}

int KQUIMgr::IsTouched(float x, float y, std::uint8_t type) const {
  if (m_eStatus == eUIStatus::UnActive) return 0;
  const auto ui = TouchedUI(x, y, type);
  return ui ? ui->GetID() : 0;
}

int KQUIMgr::IsTouched(float x, float y, float z, std::uint8_t type) const {
  if (m_eStatus == eUIStatus::UnActive) return 0;
  // Passing z only selects the overload that skips inactive objects; its value is not used.
  const auto ui = TouchedUI(x, y, z, type);
  return ui ? ui->GetID() : 0;
}

std::shared_ptr<KQUI> KQUIMgr::Pick(float x, float y, std::uint8_t type, bool activeOnly) const {
  std::shared_ptr<KQUI> nearest;
  float nearestZ = 0;
  // The map runs in id order, so at equal z the first found (the smaller id) stays.
  for (const auto& [id, ui] : m_mapData) {
    if (type != 0 && ui->GetType() != type) continue;
    const eng::GameObject* object = ui->GetSceneObject();
    if (activeOnly && (!object || !object->activeInHierarchy())) continue;
    if (!ui->IsTouched(x, y)) continue;
    const float z = ui->GetPosition().z;
    // With z values 5, 2, 2 in id order, the second replaces the first and the third does not
    // replace the second.
    if (!nearest || z < nearestZ) {
      nearest = ui;
      nearestZ = z;
    }
  }
  return nearest;
}

void KQUIMgr::SetEveryStatus(eUIStatus status) {
  // This overwrites statuses set on single UIs.
  m_eStatus = status;
  for (const auto& [id, ui] : m_mapData) ui->SetStatus(status);
}

}  // namespace BaseFrame
