#pragma once
#include <functional>
#include <string>

// Local push notices; the game registers none yet.
class PushNotificationService {
 public:
  void RegisterAll() {}
  void UnregisterAll() {}

  std::function<std::string()> GenerateLocalPushDesc;  // installed by the game scene; unused here
};
