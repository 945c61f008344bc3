#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "frame/time/OnCallBack.h"

namespace BaseFrame {

// A time schedule: counts scaled game time, calls back once in the frame after its time has
// passed, then removes its object. It belongs to the scene it was made in and dies with it.
class DelegateObject : public eng::Behaviour {
 public:
  void SetUp(int nValue, eng::Object* pObject, OnCallBack pCallBack, float fTime);
  // Due at once: the callback runs at the next frame step.
  void OnEnd() { m_flagEnd = true; }

  double m_fEndTime = 0;  // scaled game time (s) at which it becomes due; double, so the frame it
                          // falls on does not move with float rounding late in a session
  float m_fTime = 1;      // delay (s)
  bool m_flagEnd = false;
  int m_nValue = 0;
  eng::Ref<eng::Object> m_pObject;
  OnCallBack m_pCallBack;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace BaseFrame
