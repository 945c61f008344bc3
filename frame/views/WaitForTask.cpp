/*
 * Defines the shared finished task, which is done because _keepWaiting starts false.
 */
#include "frame/views/WaitForTask.h"

namespace BaseFrame {

const std::shared_ptr<WaitForTask> WaitForTask::FinishedTask = std::make_shared<WaitForTask>();

}  // namespace BaseFrame
