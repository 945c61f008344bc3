#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "platform/LocalPushDesc.h"

// Local push notices. The desktop shows none, so every operation leaves everything as it was;
// the settings' switch, the quit and the title call them all the same.
class PushNotificationService : public eng::Behaviour {
 public:
  bool IsOn = false;

  void SetOn(bool) {}
  void Save() {}
  void Load() {}
  void Register(const std::string&, const std::string&, int, int) {}
  void Unregister(int) {}
  void RegisterAll() {}
  void UnregisterAll() {}

  std::function<std::vector<LocalPushDesc>()> GenerateLocalPushDesc;  // never set
  std::vector<int> _registeredLocalPushIds;
};
