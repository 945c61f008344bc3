#include "frame/time/DelegateObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace BaseFrame {

void DelegateObject::SetUp(int nValue, eng::Object* pObject, OnCallBack pCallBack, float fTime) {
  m_nValue = nValue;
  m_pObject = pObject;
  m_pCallBack = std::move(pCallBack);
  m_fTime = fTime;
}

void DelegateObject::Start() { m_fEndTime = eng::Time::timeAsDouble() + m_fTime; }

void DelegateObject::Update() {
  if (m_flagEnd) {
    if (m_pCallBack) m_pCallBack(m_nValue, m_pObject.get());
    eng::Destroy(gameObject());  // takes effect at the end of the frame, so no further step runs
    return;
  }
  // Strict: a frame whose game time equals the end time does not make it due.
  if (m_fEndTime < eng::Time::timeAsDouble()) m_flagEnd = true;
}

}  // namespace BaseFrame
