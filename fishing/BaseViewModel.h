#pragma once
#include "engine/core/Object.h"

// Base of the two fight models: the fish object and the event manager talk to the fight through
// these two operations.
class BaseViewModel {
 public:
  virtual ~BaseViewModel() = default;
  virtual void OnCallBackResult(int /*nValue*/, eng::Object* /*pObject*/) {}
  virtual void DistanceFail() {}
};
