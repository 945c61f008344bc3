/*
 * Owns a unit's clip groups by id and keeps one of them current. OnChangeAnimation selects and
 * starts a group, OnUpdate drives it, and a finished group gives way to the default stand. An
 * unknown id leaves no current group, and OnUpdate then reports finished.
 */
#include "frame/anim/legacy/VWAnimationMgr.h"

#include <string>

#include "frame/util/Log.h"

namespace BaseFrame {

VWGroupAnimation* VWAnimationMgr::AddGroupAnimation(int id, std::uint8_t type) {
  // An existing group is returned as it is, and the type passed is then ignored.
  auto& group = m_mapData[id];
  if (!group) group = std::make_unique<VWGroupAnimation>(id, type, m_pAnimation.get());
  return group.get();
}

VWGroupAnimation* VWAnimationMgr::GetGroupAnimation(int id) {
  auto found = m_mapData.find(id);
  return found == m_mapData.end() ? nullptr : found->second.get();
}

void VWAnimationMgr::RemoveGroupAnimation(int id) {
  // The current pointer doesn't own its group, so it is cleared before the erase destroys the
  // group.
  if (m_pCurGroupAnimation && m_pCurGroupAnimation->m_nID == id) m_pCurGroupAnimation = nullptr;
  m_mapData.erase(id);
}

VWAnimationClip* VWAnimationMgr::AddAnimationClip(int id, std::shared_ptr<const eng::AnimationClip> clip,
                                                  eAniType type, int loopCount) {
  if (!clip) {
    Log::Warning(LogCategory::System, "not exit aniclip id:" + std::to_string(id));
    return nullptr;
  }
  return AddGroupAnimation(id, 0)->AddAnimationClip(std::move(clip), type, loopCount);
}

void VWAnimationMgr::OnChangeAnimation(int id) {
  m_pCurGroupAnimation = GetGroupAnimation(id);
  if (!m_pCurGroupAnimation) {
    Log::Warning(LogCategory::System, "not exit nid:" + std::to_string(id));
    return;
  }
  m_pCurGroupAnimation->OnPlay();
}

bool VWAnimationMgr::OnUpdate(float dt) {
  if (!m_pCurGroupAnimation) return true;
  if (!m_pCurGroupAnimation->OnUpdate(dt)) return false;
  if (m_pCurGroupAnimation->m_nID != kStand) OnChangeAnimation(kStand);
  return true;
}

void VWAnimationMgr::AwakeAnimation(bool spawn) {
  if (spawn) OnChangeAnimation(kSpawn);
  // This also covers a spawn request for which no spawn group exists.
  if (!m_pCurGroupAnimation) OnChangeAnimation(kStand);
}

void VWAnimationMgr::OnStand(int index) {
  if (m_pCurGroupAnimation && m_pCurGroupAnimation->m_nID == kStand + index) return;
  OnChangeAnimation(kStand + index);
}

}  // namespace BaseFrame
