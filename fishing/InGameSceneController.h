#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "frame/views/ViewController.h"
#include "frame/views/SceneController.h"
#include "platform/LocalPushDesc.h"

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
  // Scene objects sit in the container as weak handles: one destroyed meanwhile resolves as none.
  template <class T>
  static void RegisterObject(T* object) {
    Ioc().RegisterInstance(std::make_shared<eng::Ref<T>>(object));
  }
  template <class T>
  static void UnregisterObject() {
    Ioc().Unregister<eng::Ref<T>>();
  }
  template <class T>
  static T* Resolve() {
    eng::DiContainer& ioc = Ioc();
    return ioc.IsRegistered<eng::Ref<T>>() ? ioc.GetInstance<eng::Ref<T>>()->get() : nullptr;
  }
  // The top bar: the first view under the navigator's base-UI layer, looked up at each call; none
  // before one exists.
  static BaseFrame::ViewController* TopBar();
  // Where the top bar lives: a layer under the navigator, kept across scene loads with it.
  static eng::Transform* BaseUiLayer();
  // The game schedules no local push notices.
  static std::vector<LocalPushDesc> GenerateLocalPushDescs() { return {}; }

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
