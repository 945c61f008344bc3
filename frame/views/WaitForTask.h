#pragma once
#include <memory>

#include "engine/routine/Waits.h"

namespace BaseFrame {

// A wait that holds while a task runs: SetWait starts it, SetFinish ends it.
class WaitForTask : public eng::CustomYieldInstruction {
 public:
  bool keepWaiting() override { return _keepWaiting; }
  void SetWait() { _keepWaiting = true; }
  void SetFinish() { _keepWaiting = false; }

  // A task that is already done.
  static const std::shared_ptr<WaitForTask> FinishedTask;

 private:
  bool _keepWaiting = false;
};

}  // namespace BaseFrame
