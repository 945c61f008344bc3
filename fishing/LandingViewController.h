#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

class IFsmGetter;

// The landing view; the Landing state is registered but never entered.
class LandingViewController : public BaseFrame::ViewController {
 public:
  void Construct(IFsmGetter* fsmGetter) { _fsmGetter = fsmGetter; }
  void DoSuccess() {}
  void DoFailure() {}

  IFsmGetter* _fsmGetter = nullptr;
  eng::Ref<eng::GameObject> m_pLandingFoamEffect;  // made at the landing, destroyed at the result
};
