#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "frame/time/OnCallBack.h"

// One control point of the fishing line: chases its target by a share of the remaining
// distance per unit of update time and snaps on within 0.1.
class FishLine {
 public:
  explicit FishLine(eng::GameObject* sceneObject);

  eng::Vector3 position() const;
  void SetPosition(eng::Vector3 pos);
  void SetCallBack(int nCallBackID, BaseFrame::OnCallBack pCallBack);
  void SetTarget(eng::Vector3 target, float fSpeed);
  void OnDirectionMove(eng::Vector3 dir, float fSpeed) { SetTarget(m_vTargetPos + dir, fSpeed); }
  void OnUpdate(float fTime);
  void OnMove(float fTime);
  bool IsTargetMove() const;
  bool IsEndMove() const { return !m_flagMove; }
  // Away from the stored target in any component (exact).
  bool IsObjectMoving() const;
  eng::GameObject* sceneObject() const { return m_pTransform.get(); }

  eng::Ref<eng::GameObject> m_pTransform;
  eng::Vector3 m_vTargetPos;
  eng::Vector3 m_vStartPos;
  eng::Vector3 m_vDir;
  float m_fSpeed = 30;
  bool m_flagMove = false;
  BaseFrame::OnCallBack m_pCallBack;
  int m_nCallBackID = 0;
};
