#pragma once
#include "engine/core/Ref.h"
#include "frame/util/ComponentSingleton.h"
#include "platform/FacebookWrapper.h"
#include "platform/GameService.h"
#include "platform/MoreManager.h"
#include "platform/PushNotificationService.h"

// The framework's platform hub: makes the platform components once, on its own persistent object.
class PlatformService : public BaseFrame::ComponentSingleton<PlatformService> {
 public:
  // Title loading step: logs and sets the framework's games service up (its product list emptied).
  void Init();

  static FacebookWrapper& Facebook() { return *Instance()._facebook; }
  static PushNotificationService& Push() { return *Instance()._push; }
  static GameService& Game() { return Instance()._gameService; }

 protected:
  void Awake() override;

 private:
  eng::Ref<FacebookWrapper> _facebook;
  eng::Ref<PushNotificationService> _push;
  eng::Ref<MoreManager> _velmoraMoreGame;
  GameService _gameService;
};
