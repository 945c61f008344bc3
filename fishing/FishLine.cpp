#include "fishing/FishLine.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace {
constexpr float kSnapDistanceSq = 0.01f;  // within 0.1 of the target a point snaps on
constexpr float kSpeedPerFactor = 20.0f;
}  // namespace

FishLine::FishLine(eng::GameObject* sceneObject) : m_pTransform(sceneObject) {
  if (sceneObject) m_vTargetPos = m_vStartPos = position();
}

eng::Vector3 FishLine::position() const {
  // A destroyed end reads as resting on its last target, so it never wakes the line.
  return m_pTransform ? m_pTransform->transform()->position() : m_vTargetPos;
}

void FishLine::SetPosition(eng::Vector3 pos) {
  if (m_pTransform) m_pTransform->transform()->SetPosition(pos);
  m_vStartPos = m_vTargetPos = pos;
}

void FishLine::SetCallBack(int nCallBackID, BaseFrame::OnCallBack pCallBack) {
  m_nCallBackID = nCallBackID;
  m_pCallBack = std::move(pCallBack);
}

void FishLine::SetTarget(eng::Vector3 target, float fSpeed) {
  const eng::Vector3 current = position();
  if (target == current) return;
  m_vStartPos = current;
  m_vTargetPos = target;
  m_vDir = target - current;
  m_flagMove = true;
  m_fSpeed = fSpeed * kSpeedPerFactor;
}

void FishLine::OnUpdate(float fTime) {
  // Only a point on its way can arrive; resting points and the ends their owners move stay put.
  if (!m_flagMove) return;
  OnMove(fTime);
  if (!IsTargetMove()) return;
  if (m_pTransform) m_pTransform->transform()->SetPosition(m_vTargetPos);
  m_flagMove = false;
  if (m_pCallBack) m_pCallBack(m_nCallBackID, m_pTransform.get());
}

void FishLine::OnMove(float fTime) {
  if (!m_pTransform) return;
  const float share = std::min(1.0f, m_fSpeed * fTime);
  m_pTransform->transform()->SetPosition(eng::Vector3::Lerp(position(), m_vTargetPos, share));
}

bool FishLine::IsTargetMove() const {
  const eng::Vector3 away = m_vTargetPos - position();
  return eng::Vector3::Dot(away, away) < kSnapDistanceSq;
}

bool FishLine::IsObjectMoving() const { return !(position() == m_vTargetPos); }
