/*
 * Drives one history of screens and scenes. A pushed screen is spawned through OnUiSpawn, parented
 * to its layer and appended to _history, and the screen it covers gets OnBackground. A Pop that
 * finds its entry ends in the overload taking that entry, which erases it and then either despawns
 * the screen and notifies the one now on top, or finalizes the scene and unloads it if needed.
 * Scene loads run as routines that append their entry first and, after a single load, pop
 * everything. Update feeds the back key to the top screen.
 */
#include "frame/navigation/FlowNavigation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"

namespace BaseFrame {

namespace {

// LoadRoutine lets a scene activate only once its progress is above this value; 0.8 itself is not
// enough.
constexpr float kActivationProgress = 0.8f;
constexpr float kSettleSeconds = 0.1f;
constexpr const char* kAquaScene = "ZR_03_Aqua";
constexpr const char* kInGameScene = "ZR_02_InGame";

eng::RectTransform* MakeGroup(const char* name, eng::Transform* parent) {
  auto* group = eng::GameObject::CreateUI(name, parent)->rectTransform();
  group->Stretch();
  return group;
}

}  // namespace

// ---- Life cycle -------------------------------------------------------------

void FlowNavigation::Awake() {
  ComponentSingleton::Awake();
  // An instance that is not the registered one builds no layer groups.
  if (!IsRegisteredInstance()) return;
  BuildLayerGroups();
}

// Back to front: pages, the top bar, popups, system screens; custom screens go on the navigator
// itself and so come after all of them.
void FlowNavigation::BuildLayerGroups() {
  _pageGroup = MakeGroup("PageGroup", transform());
  _baseUiGroup = MakeGroup("BaseUiGroup", transform());
  _popupGroup = MakeGroup("PopupGroup", transform());
  _systemGroup = MakeGroup("SystemGroup", transform());
}

void FlowNavigation::Update() {
  // A paused app gets no back key: a full-screen ad over it takes the key itself.
  if (eng::Input::GetKeyDown(eng::Key::Escape) && !eng::Engine::Get().isPaused()) ProcessBackKey();
  FollowActiveScene();
}

void FlowNavigation::OnDestroy() { ::Log::Verbose(LogCategory::Navigation, "FlowNavigation Destroy"); }

// Popups sit nearer the camera in the scenes whose world would otherwise cover them.
void FlowNavigation::FollowActiveScene() {
  const std::string& name = eng::SceneManager::GetActiveScene()->name();
  // The optional starts empty and so equals no name, which lets the first frame through whatever
  // the scene is called.
  if (_watchedSceneName == name) return;
  _watchedSceneName = name;
  if (!_popupGroup) return;
  if (name == kAquaScene) _popupGroup->SetLocalPosition({0, 0, -1000});
  if (name == kInGameScene) _popupGroup->SetLocalPosition({0, 0, -500});
}

// ---- Screens ----------------------------------------------------------------

eng::RectTransform* FlowNavigation::GetLayerGroup(UiLayer layer) const {
  switch (layer) {
    case UiLayer::Page: return _pageGroup.get();
    case UiLayer::Popup: return _popupGroup.get();
    case UiLayer::System: return _systemGroup.get();
    // Custom has no group of its own; the navigator's own rect stands in for it.
    case UiLayer::Custom: return transform()->gameObject()->rectTransform();
  }
  return nullptr;
}

eng::Transform* FlowNavigation::LayerParent(UiLayer layer) {
  const int value = static_cast<int>(layer);
  // Catches values cast from outside the enum, such as 4, before GetLayerGroup would turn them
  // into a null that looks like a lost group.
  if (value < 0 || value > 3) throw std::invalid_argument("FlowNavigation: no layer " + std::to_string(value));
  if (layer == UiLayer::Custom) return transform();
  eng::Transform* parent = GetLayerGroup(layer);
  if (!parent) throw std::logic_error("FlowNavigation: the group of layer " + std::to_string(value) + " is gone");
  return parent;
}

eng::Transform* FlowNavigation::PushUi(const FlowNavigationConfiguration& configuration) {
  // The empty predicate switches off the component check, so a screen of any kind is accepted.
  return PushChecked(configuration, {}, {});
}

eng::Transform* FlowNavigation::PushChecked(const FlowNavigationConfiguration& configuration,
                                            const std::string& requiredName,
                                            const std::function<bool(FlowNavigationUiEntity&)>& hasRequired) {
  // Everything that can refuse the request is asked before the history changes.
  eng::Transform* layerParent = LayerParent(configuration.Layer);
  auto fightVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  const SpawnUi& spawn = Util::CheckNotNull(OnUiSpawn, "FlowNavigation.OnUiSpawn");

  if (configuration.IsSingle) PopAll();

  FlowNavigationUiEntity* entity = spawn(configuration.Name);
  if (!entity) throw std::invalid_argument("FlowNavigation: no screen named '" + configuration.Name + "'");
  if (hasRequired && !hasRequired(*entity)) {
    // The refused screen is already spawned but not yet in the history, so no later Pop would
    // return it; it has to be despawned here.
    Util::CheckNotNull(OnUiDespawn, "FlowNavigation.OnUiDespawn")(entity->transform());
    throw std::logic_error("FlowNavigation: screen '" + configuration.Name + "' has no " + requiredName);
  }
  entity->transform()->SetParent(layerParent, false);
  FillLayer(*entity->transform());

  auto entry = std::make_shared<PathDescription>();
  entry->name = configuration.Name;
  entry->type = PathType::Ui;
  entry->uri = configuration.Uri;
  entry->uriParams = configuration.UriParameters;
  entry->uiEntity = entity;

  // Only a screen directly below is told. With a scene entry on top, or an empty history after
  // PopAll, nobody is.
  if (!_history.empty() && _history.back()->type == PathType::Ui)
    if (FlowNavigationUiEntity* below = _history.back()->uiEntity.get()) below->OnBackground();
  _history.push_back(entry);
  // The entry is already in the history here, so a screen that looks at the navigator from OpenUri
  // finds itself on top.
  if (!configuration.Uri.empty()) entity->OpenUri(configuration.Uri, configuration.UriParameters);
  // Written on each push, not only for the game page: pushing "InGame_Ui" sets true, pushing
  // "Popup_Ui" over it sets false.
  fightVm->IsInGameUI = configuration.Name == kInGameUi;
  return entity->transform();
}

// Screens fill their layer.
void FlowNavigation::FillLayer(eng::Transform& screen) {
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&screen)) {
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
    // Reads x and y back after the anchored position has settled them, so that this step changes z
    // alone.
    rect->SetLocalPosition({rect->localPosition().x, rect->localPosition().y, 0});
  } else {
    screen.SetLocalPosition({0, 0, 0});
  }
  screen.SetLocalScale({1, 1, 1});
}

void FlowNavigation::Pop() {
  if (_history.empty()) {
    ::Log::Warning(LogCategory::Navigation, "Pop 할 이전 기록이 없다.");
    return;
  }
  // Pop(name) searches from the back, so it finds this very entry even when an older one has the
  // same name.
  Pop(_history.back()->name);
}

void FlowNavigation::Pop(const std::string& name) {
  // Newest first: with [A, B, A], popping "A" removes the last entry and leaves [A, B].
  auto found = std::find_if(_history.rbegin(), _history.rend(), [&](const auto& e) { return e->name == name; });
  if (found == _history.rend()) {
    ::Log::Warning(LogCategory::Navigation, name + " 기록이 없다");
    return;
  }
  Pop(*found);
}

// A null entity matches nothing. Without that test in the search it would match the first entry
// with no screen, such as a scene.
void FlowNavigation::Pop(const FlowNavigationUiEntity* entity) {
  if (_history.empty()) {
    ::Log::Warning(LogCategory::Navigation, "Pop 할 이전 기록이 없다.");
    return;
  }
  // By identity: several entries may share a name (every common popup is a "Popup_Ui").
  auto found = std::find_if(_history.begin(), _history.end(),
                            [&](const auto& e) { return entity && e->uiEntity.get() == entity; });
  if (found != _history.end()) Pop(*found);
}

void FlowNavigation::Pop(const std::shared_ptr<PathDescription>& pathDesc) {
  auto found = std::find(_history.begin(), _history.end(), pathDesc);
  if (found == _history.end()) return;
  const std::shared_ptr<PathDescription> popped = *found;  // the caller's handle may be the entry itself
  // Erased before the callbacks run, so that PopUi sees the new top at the back and a callback
  // that pops again cannot meet this entry.
  _history.erase(found);
  if (popped->type == PathType::Ui)
    PopUi(*popped);
  else
    PopScene(*popped);
}

void FlowNavigation::PopUi(const PathDescription& popped) {
  const DespawnUi& despawn = Util::CheckNotNull(OnUiDespawn, "FlowNavigation.OnUiDespawn");
  if (FlowNavigationUiEntity* screen = popped.uiEntity.get()) despawn(screen->transform());
  if (_history.empty() || _history.back()->type != PathType::Ui) return;
  // Holds the entry itself, because OnForeground may change the history and the name is still read
  // afterwards.
  const std::shared_ptr<PathDescription> top = _history.back();
  if (FlowNavigationUiEntity* front = top->uiEntity.get()) front->OnForeground(popped.name);
  if (OnForegroundUi) OnForegroundUi(top->name);
}

void FlowNavigation::PopScene(const PathDescription& popped) {
  // Comes before the unload, while the controller still exists; the reference is empty if the load
  // never got as far as finding one.
  if (SceneController* controller = popped.sceneController.get()) controller->Finalized();
  // A scene that a single load replaced is gone already.
  if (!popped.isSingle && eng::SceneManager::GetSceneByName(popped.name)) UnloadSceneAsync(popped.name);
}

// Goes from newest to oldest, so a screen in the middle is brought to the front briefly before its
// own turn: for [A, B], B is despawned, A gets OnForeground("B"), then A is despawned.
void FlowNavigation::PopAll() {
  while (!_history.empty()) Pop();
  _history.clear();
}

bool FlowNavigation::HasHistory(const std::string& name) const {
  return std::any_of(_history.begin(), _history.end(), [&](const auto& e) { return e->name == name; });
}

std::string FlowNavigation::PeekHistory() const { return _history.empty() ? std::string() : _history.back()->name; }

void FlowNavigation::ProcessBackKey() {
  // A scene entry on top swallows the key, so screens beneath a scene that is still loading do not
  // react.
  if (_history.empty() || _history.back()->type != PathType::Ui) return;
  FlowNavigationUiEntity* top = _history.back()->uiEntity.get();
  // Nothing is popped here; closing is left to the screen's own OnBackKey.
  if (top && top->IsCloseableAsBackKey()) top->OnBackKey();
}

// ---- Scenes -----------------------------------------------------------------

void FlowNavigation::ChangeScene(const FlowNavigationConfiguration& configuration) {
  StartRoutine(LoadRoutine(configuration, eng::LoadSceneMode::Single));
}

void FlowNavigation::PushScene(const FlowNavigationConfiguration& configuration) {
  StartRoutine(LoadRoutine(configuration, eng::LoadSceneMode::Additive));
}

void FlowNavigation::StartSceneChange(const FlowNavigationConfiguration& configuration) {
  StartRoutine(ChangeRoutine(configuration));
}

eng::Routine FlowNavigation::ChangeRoutine(FlowNavigationConfiguration configuration) {
  co_await LoadRoutine(std::move(configuration), eng::LoadSceneMode::Single);
  co_await eng::WaitForSeconds(kSettleSeconds);
}

// The configuration is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first co_await.
eng::Routine FlowNavigation::LoadRoutine(FlowNavigationConfiguration configuration, eng::LoadSceneMode mode) {
  auto entry = std::make_shared<PathDescription>();
  entry->isSingle = mode == eng::LoadSceneMode::Single;
  entry->name = configuration.Name;
  entry->type = PathType::Scene;
  entry->uri = configuration.Uri;
  entry->uriParams = configuration.UriParameters;
  _history.push_back(entry);

  if (LoadingStepper) {
    LoadingStepper->StartLoading();
    co_await eng::NextFrame{};
  }
  std::shared_ptr<eng::AsyncOperation> load = eng::SceneManager::LoadSceneAsync(configuration.Name, mode);
  if (!load) {
    // The engine has logged the unknown name; the scene never came, so neither does its entry.
    eng::Log::Error(eng::LogCategory::Navigation, "Scene '" + configuration.Name + "' could not be loaded");
    // Removed by identity, not with pop_back: other entries may have been pushed during the frame
    // waited above.
    _history.erase(std::remove(_history.begin(), _history.end(), entry), _history.end());
    if (LoadingStepper) LoadingStepper->FinishLoading();
    co_return;
  }
  load->allowSceneActivation = false;
  while (!load->isDone()) {
    if (LoadingStepper) LoadingStepper->SetLoadingStep(load->progress());
    // Decided anew each frame: at progress 0.5 the scene stays held back, at 0.9 it may activate.
    load->allowSceneActivation = load->progress() > kActivationProgress;
    co_await eng::NextFrame{};
  }
  // A single load empties the history, its own entry included: the new scene's controller starts it.
  if (mode == eng::LoadSceneMode::Single) PopAll();

  if (SceneController* controller = FindSceneController(configuration.Name)) {
    // Set only after PopAll. Were it set earlier, a single load would pop its own entry with the
    // controller in it, and PopScene would call Finalized on the scene that has just arrived.
    entry->sceneController = controller;
    // The URI is handed over before Initialize, so the controller can already use it there.
    if (!configuration.Uri.empty()) controller->OpenUri(configuration.Uri, configuration.UriParameters);
    controller->Initialize();
  }
  if (LoadingStepper) LoadingStepper->FinishLoading();
}

// The root controller of the scene of that name loaded last.
SceneController* FlowNavigation::FindSceneController(const std::string& sceneName) {
  for (int i = eng::SceneManager::sceneCount() - 1; i >= 0; --i) {
    eng::Scene* scene = eng::SceneManager::GetSceneAt(i);
    if (scene->name() != sceneName) continue;
    for (eng::GameObject* root : scene->GetRootGameObjects())
      if (auto* controller = root->GetComponent<SceneController>()) return controller;
    // The newest scene of that name decides alone; an older one with the same name is not
    // searched.
    return nullptr;
  }
  return nullptr;
}

std::shared_ptr<WaitForTask> FlowNavigation::UnloadSceneAsync(const std::string& name) {
  auto wait = std::make_shared<WaitForTask>();
  // Set before the routine starts, so that even an unload finishing at once cannot have its
  // SetFinish overwritten.
  wait->SetWait();
  StartRoutine(UnloadRoutine(name, wait));
  return wait;
}

// Name and handle are held by value: PopScene passes the name of an entry that may be gone before
// the unload ends, and it drops the returned handle.
eng::Routine FlowNavigation::UnloadRoutine(std::string name, std::shared_ptr<WaitForTask> wait) {
  co_await eng::SceneManager::UnloadSceneAsync(name);
  wait->SetFinish();
}

}  // namespace BaseFrame
