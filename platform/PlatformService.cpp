/*
 * Adds the platform components to the hub's own object on waking and sets up the games service in
 * Init.
 */
#include "platform/PlatformService.h"

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

void PlatformService::Awake() {
  ComponentSingleton::Awake();
  // A duplicate hub stops here and adds no second set of components.
  if (!IsRegisteredInstance()) return;
  _facebook = gameObject()->AddComponent<FacebookWrapper>();
  _push = gameObject()->AddComponent<PushNotificationService>();
  _velmoraMoreGame = gameObject()->AddComponent<MoreManager>();
}

void PlatformService::Init() {
  eng::Log::Info(eng::LogCategory::Service, "PlatformService Init");
  _gameService.Init();
}
