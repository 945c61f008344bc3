#pragma once
#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "frame/views/SceneController.h"

class FightingViewModel;
class PlayerViewModel;

// The root controller of the game scene ("ZR_02_InGame"): owns the scene's container (itself, the
// top bar and, while it is spawned, the in-game page), makes sure the top bar exists and pushes the
// in-game page "InGame_Ui" when the scene starts.
class InGameSceneController : public BaseFrame::SceneController {
 public:
  static constexpr const char* kSceneName = "ZR_02_InGame";
  static constexpr const char* kBaseUiTemplate = "Base_Ui";

  // The in-game container: made empty on first use, lives with the process, refilled at every wake.
  static eng::DiContainer& Ioc();

  void OpenUri(const std::string& uri, const BaseFrame::UriParameters& parameters) override;
  void InstallBinding();
  void DespawnAll() {}
  void TryLogin(const std::function<void()>& /*successCallback*/) {}

  std::shared_ptr<FightingViewModel> _fightingVm;
  std::shared_ptr<PlayerViewModel> _playerVm;
  bool _applicationIsQuitting = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static void PushPageShown(const std::string& name);
};
