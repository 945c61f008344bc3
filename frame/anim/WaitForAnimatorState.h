#pragma once
#include <memory>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/routine/Waits.h"
#include "frame/anim/SmartAnimator.h"

namespace BaseFrame {

// Keeps a routine waiting until the first notice for one state on a SmartAnimator stream,
// counted from construction. The subscription stays with the animator after the wait ends.
class WaitForAnimatorState : public eng::CustomYieldInstruction {
 public:
  bool keepWaiting() override { return *_keepWaiting; }

 protected:
  WaitForAnimatorState(SmartAnimator& animator, const eng::Observable<SmartAnimator::OnStateInfo>& stream,
                       const std::string& stateName);

 private:
  // Shared with the subscription, which may outlive this object.
  std::shared_ptr<bool> _keepWaiting = std::make_shared<bool>(true);
};

}  // namespace BaseFrame
