/*
 * Starts the game directly in the fishing scene, doing in one go what a full start spreads over
 * several scenes. Register sets up a scene holding the app object and this controller; Start then
 * prepares the data and models, brings in the navigator and changes to the game scene. An optional
 * front page is pushed afterwards by a routine on a separate object, because this one does not
 * outlive the change.
 */
#include "fishing/InGameDebugStart.h"

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "lobby/BaseUiLayout.h"
#include "lobby/MyInfoPopupLayout.h"
#include "lobby/PauseLayout.h"
#include "lobby/PopupUiLayout.h"
#include "lobby/SettingPopupLayout.h"
#include "lobby/SettingScreenLayout.h"
#include "lobby/SystemPopupLayout.h"
#include "engine/device/Device.h"
#include "engine/routine/Waits.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameScene.h"
#include "frame/app/BF_App.h"
#include "frame/app/BootstrapScene.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigation.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "multi/MultiScene.h"

using BaseFrame::BF_App;

void InGameDebugStart::Register() {
  BaseFrame::BootstrapScene::Register();
  InGameScene::Register();
  MultiScene::Register();
  eng::SceneManager::RegisterScene(kSceneName, [] {
    // The app object is made first, since PrepareGame, called from this controller's Start,
    // reaches for its instance.
    eng::GameObject::Create("BF_App")->AddComponent<BF_App>();
    eng::GameObject::Create(kSceneName)->AddComponent<InGameDebugStart>();
  });
}

void InGameDebugStart::PrepareGame() {
  BF_App& app = BF_App::Instance();
  app.SetLanguage();
  RegisterCommonPopup();
  eng::Generator<int> steps = app.LoadDataAsync();
  // Runs all loading steps to the end within this call, dropping the progress values; nothing
  // below may start before the data is in.
  while (steps.MoveNext()) {
  }
  DataManager& data = DataManager::Instance();
  const std::string deviceId = eng::Device::Info().UniqueId();
  // Asked once, before anything is loaded, because the answer is needed again further down when
  // the data is already in place.
  const bool newPlayer = DataManager::IsEmptySaveData(deviceId);
  if (newPlayer) {
    data.LoadFromLocal(deviceId, "Guest");
  } else {
    data.platformID = deviceId;
    data.LoadPlayerBundle(EncryptedPlayerPrefs::GetString(deviceId, ""));
  }
  // The bindings must be installed before the two models can be fetched, and the quest manager in
  // turn needs both models.
  app.InstallBindings();
  auto player = BF_App::Ioc().GetInstance<PlayerViewModel>();
  auto fight = BF_App::Ioc().GetInstance<FightingViewModel>();
  if (newPlayer) {
    // A debug start goes straight to fishing: a new debug player has seen the guides.
    player->PlayerBundle->GameSystemGroup.m_flagTutorial = true;
    player->SaveTutorial();
  }
  BaseFrame::BF_PopupManager::Init();
  QuestManager::Instance().Init(player, fight);
  // Set last, so the flag goes up only when data, models, popups and quests have been set up.
  app.isGameStart = true;
}

// The common popup and the top bar the game scene opens.
void InGameDebugStart::RegisterCommonPopup() {
  PopupUiLayout::Register();
  BaseUiLayout::Register();
  SettingPopupLayout::Register();
  SettingScreenLayout::Register();
  MyInfoPopupLayout::Register();
  SystemPopupLayout::Register();
  PauseLayout::Register();
}

void InGameDebugStart::Start() {
  PrepareGame();
  Initialize();
  StartRoutine(OpenGameScene());
}

eng::Routine InGameDebugStart::OpenGameScene() {
  // The navigator comes with the bootstrap scene, loaded additively by Initialize.
  while (!BaseFrame::FlowNavigation::HasInstance()) co_await eng::NextFrame{};
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::InGame_Ui);
  if (frontPage == BaseFrame::ePageUi::Null) co_return;
  // This object goes with the scene change; the page is pushed by a carrier that stays.
  const BaseFrame::ePageUi page = frontPage;
  eng::GameObject* carrier = eng::GameObject::Create("DebugFrontPage");
  eng::DontDestroyOnLoad(carrier);
  carrier->AddComponent<eng::Behaviour>()->StartRoutine(PushWhenInGame(page, carrier));
}

// Static, with its arguments taken by value, so that nothing in it refers to the controller that
// started it. It runs on the carrier, waits until the in-game page is in front, pushes the page on
// top and then removes the carrier, which has no further use.
eng::Routine InGameDebugStart::PushWhenInGame(BaseFrame::ePageUi page, eng::GameObject* carrier) {
  while (!BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui)) co_await eng::NextFrame{};
  BaseFrame::FlowNavigationHelper::PushPage(page);
  eng::Destroy(carrier);
}
