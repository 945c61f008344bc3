#pragma once
#include <functional>
#include <memory>
#include <string>

#include "frame/views/WaitForTask.h"

// The system OK popup. It has no screen yet: the wait it returns is already over and the OK
// callback is not called.
class SystemPopupViewController {
 public:
  static std::shared_ptr<BaseFrame::WaitForTask> Popup(const std::string& /*title*/, const std::string& /*explain*/,
                                                      std::function<void()> /*okCallback*/) {
    return BaseFrame::WaitForTask::FinishedTask;
  }
};
