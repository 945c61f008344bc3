#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "fishing/FishLine.h"
#include "frame/time/OnCallBack.h"

// The fishing line between the rod tip and its end (hanging lure, flying lure or fish mouth):
// middle points chase their places on the segment, the chain is smoothed into a curve, and
// redrawing stops while every point rests. Update time is frame time x 60 (or the rod's slow rate).
class FishLineMgr : public std::enable_shared_from_this<FishLineMgr> {
 public:
  // Line phases: 0 to the hanging lure, 1 to the thrown lure, 2 to the fish's mouth.
  static constexpr int kPhaseReady = 0;
  static constexpr int kPhaseThrown = 1;
  static constexpr int kPhaseFish = 2;
  static constexpr float kCheckTime = 0.15f;

  // Made through Create, so the rest detector's schedules can hold it weakly.
  static std::shared_ptr<FishLineMgr> Create(eng::GameObject* start, eng::GameObject* end, int nLinePhase,
                                             int nAddLineCount);
  ~FishLineMgr();
  FishLineMgr(const FishLineMgr&) = delete;
  FishLineMgr& operator=(const FishLineMgr&) = delete;

  void SetUp(eng::GameObject* start, eng::GameObject* end, int nLinePhase, int nAddLineCount);
  void Clear();
  void OnUpdate(float fTime);
  void OnLateUpdate(float fTime);
  void LineObjectChangePosition();
  void OnDrawLine();
  void OnCallBackResult(int nID, eng::Object* pObject);
  bool IsAllStopObject() const;
  // The shared line material "Item/FishLine" (the rod's landing line uses it too).
  static std::shared_ptr<eng::Material> LineMaterial();
  static eng::GameObject* CreateTimeSchedule(int nValue, eng::Object* pObject, BaseFrame::OnCallBack pCallBack,
                                             float fTime);
  eng::GameObject* GetFishLineObjectMgrSceneObject() const { return m_pParentFishLineSceneObject.get(); }
  eng::GameObject* GetLineObject() const { return m_pParentFishLineSceneObject.get(); }

  void OnChangeStatus(std::uint8_t bStatus);
  void OnChangeLineWidth(float fX, float fY);
  eng::GameObject* GetStartLineSceneObject() const;
  eng::GameObject* GetEndLineSceneObject() const;
  void SetLineRenderer(eng::LineRenderer* renderer) { m_pRenderer = renderer; }
  void OnAddDirection(int nIndex, eng::Vector3 dir, float fSpeed);
  void PlusDirectionMove(int nIndex, eng::Vector3 dir) { OnAddDirection(nIndex, dir, 1); }
  void ResetPosition(eng::Vector3 pos);

  int m_nLineCount = 5;
  std::vector<FishLine> m_listLine;
  eng::Ref<eng::LineRenderer> m_pRenderer;
  eng::Ref<eng::GameObject> m_pParentFishLineSceneObject;
  std::vector<eng::Ref<eng::GameObject>> m_listTransform;
  bool m_flagLineMode = false;  // draw the spline samples without the Bezier pass
  float m_fCheckTime = kCheckTime;
  float m_fCurTime = 0;
  bool m_flagRender = true;
  bool m_flagEndObjectMove = false;  // follow mode
  float m_fBaseRatio = 0.25f;
  std::uint8_t m_bStatus = 0;  // 0 follow, 1 and 2 by OnChangeStatus, 3 at rest, 4 follow after rest

 private:
  FishLineMgr() = default;
  BaseFrame::OnCallBack ArrivalCallBack();
  void AddPoint(eng::GameObject* sceneObject, eng::Vector3 pos);
  void AddRenderer(int nLinePhase);
  void StartFollowing();
};
