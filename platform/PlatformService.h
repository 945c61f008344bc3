#pragma once
#include "frame/util/ComponentSingleton.h"
#include "platform/PushNotificationService.h"

// The framework's platform wrapper. Only the start-up step and the push service are here.
class PlatformService : public BaseFrame::ComponentSingleton<PlatformService> {
 public:
  void Init();

  PushNotificationService Push;
};
