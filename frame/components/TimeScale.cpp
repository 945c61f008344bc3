/*
 * Adds up frame time until kDelay, then sets the time scale; m_flagSlow blocks repeats.
 */
#include "frame/components/TimeScale.h"

#include "engine/core/Time.h"

namespace BaseFrame {

void TimeScale::Update() {
  m_fTime += eng::Time::deltaTime();
  if (m_flagSlow || m_fTime < kDelay) return;
  m_flagSlow = true;
  eng::Time::SetTimeScale(kSlowScale);
}

}  // namespace BaseFrame
