/*
 * Ties the game scene to the navigator: waking fetches the shared view models, hooks up the
 * push-notice callback and refills the container, and starting then pushes the fishing page. Pages
 * can also arrive by address, in which case they are pushed and shown through one helper. The
 * container and the top bar's layer outlive a single scene load, so waking has to cope with what
 * an earlier load left behind, and destruction takes back only what still belongs to this
 * instance.
 */
#include "fishing/InGameSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigation.h"
#include "frame/navigation/FlowNavigationConfiguration.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/sound/BF_Sound.h"
#include "model/PlayerViewModel.h"
#include "platform/PlatformService.h"

using BaseFrame::BF_App;
using BaseFrame::FlowNavigationHelper;

namespace {

constexpr const char* kBaseUiLayerName = "BaseUi";

}  // namespace

eng::DiContainer& InGameSceneController::Ioc() {
  static eng::DiContainer ioc;
  return ioc;
}

// The fallback layer is created under the same name it is searched by, so a second call finds the
// first one instead of making another.
eng::Transform* InGameSceneController::BaseUiLayer() {
  // The navigator's own group sits between the pages and the popups.
  if (eng::Transform* group = FlowNavigationHelper::Navigator().GetBaseUiGroup()) return group;
  eng::Transform* navigator = FlowNavigationHelper::Navigator().gameObject()->transform();
  if (eng::Transform* layer = navigator->Find(kBaseUiLayerName)) return layer;
  return eng::GameObject::CreateUI(kBaseUiLayerName, navigator)->transform();
}

BaseFrame::ViewController* InGameSceneController::TopBar() {
  eng::Transform* layer = BaseUiLayer();
  for (int i = 0; i < layer->childCount(); ++i)
    if (auto* view = layer->GetChild(i)->gameObject()->GetComponentInChildren<BaseFrame::ViewController>()) return view;
  return nullptr;
}

void InGameSceneController::Awake() {
  _fightingVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  PlatformService::Instance().Push().GenerateLocalPushDesc = &InGameSceneController::GenerateLocalPushDescs;
  InstallBinding();
}

// The top bar is spawned only into an empty layer: the layer survives scene loads, and spawning at
// each wake would stack a second bar on the first.
void InGameSceneController::InstallBinding() {
  eng::Transform* layer = BaseUiLayer();
  if (layer->childCount() == 0) {
    // The top bar comes with the lobby screens; until its template exists the scene runs without it.
    if (eng::Templates::Has(kBaseUiTemplate))
      BaseFrame::BF_PoolManager::Instance().SpawnUi(kBaseUiTemplate, layer);
    else
      eng::Log::Warning(eng::LogCategory::Navigation, std::string("No template ") + kBaseUiTemplate + " for the top bar");
  }
  // The reset drops every earlier entry, so it has to come before this controller registers
  // itself.
  Ioc().Reset();
  RegisterObject(this);
}

void InGameSceneController::Start() { FlowNavigationHelper::PushPage(BaseFrame::ePageUi::InGame_Ui); }

// The fishing page goes in first so that the requested page lies on top of it. When the fishing
// page itself is requested, the early return keeps it from being pushed twice.
void InGameSceneController::OpenUri(const std::string& uri, const BaseFrame::UriParameters& parameters) {
  SceneController::OpenUri(uri, parameters);
  BaseFrame::BF_Sound::Instance().StopEverything();
  PushPageShown(BaseFrame::FlowNavigation::kInGameUi);
  if (uri == BaseFrame::FlowNavigation::kInGameUi) {
    BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_Sea_Ripple);
    return;
  }
  PushPageShown(uri);
}

void InGameSceneController::PushPageShown(const std::string& name) {
  BaseFrame::FlowNavigationConfiguration configuration =
      BaseFrame::FlowNavigationConfiguration::Builder().SetName(name).SetLayer(BaseFrame::UiLayer::Page).Build();
  eng::Transform* page = FlowNavigationHelper::Navigator().PushUi(configuration);
  if (auto* view = page->gameObject()->GetComponent<BaseFrame::ViewController>()) view->Show();
}

void InGameSceneController::OnApplicationQuit() { _applicationIsQuitting = true; }

void InGameSceneController::OnDestroy() {
  // A newer controller may already have registered itself, and its entry must stay. The entry goes
  // only if it is this one or resolves to nothing.
  if (Resolve<InGameSceneController>() == this || !Resolve<InGameSceneController>()) UnregisterObject<InGameSceneController>();
  if (!_applicationIsQuitting) PlatformService::Instance().Push().GenerateLocalPushDesc = nullptr;
}
