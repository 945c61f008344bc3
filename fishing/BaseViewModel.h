#pragma once
#include "engine/core/Object.h"

// Base of the two fight models: the fish object and the event manager talk to the fight through
// the two virtual operations, and read the strike and shake state kept here.
class BaseViewModel {
 public:
  virtual ~BaseViewModel() = default;
  // The timed-event hub; ids the model does not know do nothing.
  virtual void OnCallBackResult(int /*nValue*/, eng::Object* /*pObject*/) {}
  // The fish ran the line out.
  virtual void DistanceFail() {}

  int m_nPhase = 0;                   // fight phase: -1 lost, 0 ready ... 7 result buttons live
  bool m_flagStriking = false;        // a strike is under way
  int m_nStrikingCount = 0;           // strike points reached in this fight, 0..4
  float m_pShakePlusDistance = 0;     // 1 while the tension gauge shakes, else 0; enters the tension formula
};
