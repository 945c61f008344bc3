/*
 * Shows one full screen from a stack of screens, with popups and back handlers listed over it,
 * using views from the Ui pool. Opening a screen clears the views on show, records the screen on
 * the stack, spawns its view and hands it the uri. Adopt ties the entity's onPostClose to
 * CloseView, so a view that closes itself leaves the list and returns to the pool. The back key
 * goes to the top listed entry; with none listed, it closes the screen and restores the one below.
 */
#include "frame/navigation/UiNavigation.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "frame/app/BF_App.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/util/Log.h"

namespace BaseFrame {

namespace {

constexpr std::size_t kStackCapacity = 5;
constexpr std::size_t kSubViewCapacity = 10;

void Verbose(const std::string& line) { Log::Verbose(LogCategory::Navigation, line); }

eng::Transform* SpawnUiView(const std::string& templateName, eng::Transform* parent) {
  eng::Transform* view = BF_PoolManager::Instance().Spawn(BF_PoolManager::Category::Ui, templateName, parent);
  if (!view) Log::Error(LogCategory::Navigation, "[UiNavigation] No view from the Ui pool for " + templateName);
  return view;
}

}  // namespace

void UiNavigation::Awake() {
  ComponentSingleton<UiNavigation>::Awake();
  _gameUiStack.reserve(kStackCapacity);
  _subViews.reserve(kSubViewCapacity);
}

void UiNavigation::Update() {
  if (!eng::Input::GetKeyDown(eng::Key::Escape)) return;
  if (BF_App::HasInstance() && BF_App::Instance().isRestartApp) return;
  Verbose("[UiNavigation] Escape ");
  ProcessBackKey();
}

eng::Transform* UiNavigation::PushGameUi(eGameUi screen, const std::string& uri, const UriParameters& parameters) {
  Verbose("[UiNavigation] Push GameUi : " + std::string(ToString(screen)));
  // Read before the push, since back() would then be the new screen itself. With an empty stack
  // _prevUi keeps its old value.
  if (!_gameUiStack.empty()) _prevUi = _gameUiStack.back().uiType;
  ClearAllView();
  _gameUiStack.push_back({screen, uri, parameters});
  return SpawnGameUi(screen, uri, parameters);
}

void UiNavigation::ChangeGameUi(eGameUi screen, const std::string& uri, const UriParameters& parameters) {
  Verbose("[UiNavigation] Change GameUi : " + std::string(ToString(screen)));
  Verbose("[UiNavigation] SetNextUi");
  // Taken from CurrentGameUi, as the stack may already be empty: when the back key closes Shop_Ui
  // as the last entry, RestoreGameUi comes here and _prevUi still becomes Shop_Ui.
  _prevUi = CurrentGameUi.value();
  _gameUiStack.clear();
  ClearAllView();
  _gameUiStack.push_back({screen, {}, {}});
  SpawnGameUi(screen, uri, parameters);
}

eng::Transform* UiNavigation::SpawnGameUi(eGameUi screen, const std::string& uri, const UriParameters& parameters) {
  Verbose(std::string(ToString(screen)));
  eng::Transform* view = SpawnScreen(screen);
  if (!view) return nullptr;
  UiNavigationEntity* entity = Adopt(view);
  // Entity and CurrentGameUi are set before OpenUri, so code run by OpenUri already finds the new
  // screen as the current one.
  _currentEntity = entity;
  CurrentGameUi.SetValue(screen);
  if (entity && !uri.empty()) entity->OpenUri(uri, parameters);
  return view;
}

void UiNavigation::RestoreGameUi() {
  if (_gameUiStack.empty()) {
    ChangeGameUi(eGameUi::InGame_Ui);
    return;
  }
  // A copy, because OpenUri below may push or change screens and so move or drop the entry a
  // reference would point to.
  const GameUiDesc top = _gameUiStack.back();
  Verbose("[UiNavigation] Restore GameUi : " + std::string(ToString(top.uiType)));
  eng::Transform* view = SpawnScreen(top.uiType);
  if (!view) return;
  view->SetSiblingIndex(2);
  UiNavigationEntity* entity = Adopt(view);
  _currentEntity = entity;
  _prevUi = eGameUi::Null;
  CurrentGameUi.SetValue(top.uiType);
  // The stored parameters are not handed over again.
  if (entity && !top.uri.empty()) entity->OpenUri(top.uri, {});
  // Listed from the top, position count - 2: the restored screen itself with two entries, the one
  // below it with three.
  if (_gameUiStack.size() >= 2) _prevUi = _gameUiStack[1].uiType;
}

eng::RectTransform* UiNavigation::PushPopup(const std::string& templateName, eng::Transform* parent,
                                            const std::string& uri, const UriParameters& parameters) {
  eng::Transform* view = SpawnUiView(templateName, parent);
  if (!view) return nullptr;
  UiNavigationEntity* entity = Adopt(view);
  if (entity && !uri.empty()) entity->OpenUri(uri, parameters);
  // The handler holds a Ref and tests it, so a back event called after the entity is gone does
  // nothing.
  eng::Ref<UiNavigationEntity> handle = entity;
  _subViews.push_back({MakeBackEvent([handle] {
                         if (handle) handle->ProcessBackKey();
                       }),
                       view});
  return dynamic_cast<eng::RectTransform*>(view);
}

eng::RectTransform* UiNavigation::PushContentPopup(const std::string& templateName, const std::string& uri,
                                                   const UriParameters& parameters) {
  return PushPopup(templateName, _contentPopupGroup.get(), uri, parameters);
}

void UiNavigation::SetUriInCurrentGameUi(const std::string& uri) {
  // Changes the stored entry only; the open screen is not told. RestoreGameUi opens this uri when
  // the screen is brought back.
  if (!_gameUiStack.empty()) _gameUiStack.back().uri = uri;
}

void UiNavigation::RegisterBackEvent(BackEvent backEvent, eng::Transform* view) {
  _subViews.push_back({std::move(backEvent), view});
  LogViewCount("[UiNavigation] Push after m_viewList.Count: ");
}

void UiNavigation::UnregisterBackEvent(const BackEvent& backEvent) {
  auto found = std::find_if(_subViews.begin(), _subViews.end(),
                            [&](const ViewDesc& desc) { return desc.backEvent == backEvent; });
  if (found != _subViews.end()) _subViews.erase(found);
  LogViewCount("[UiNavigation] Pop Remaining m_viewList.Count: ");
}

void UiNavigation::PopBackEvent() {
  // Drops the top entry without calling its event or despawning its view.
  if (!_subViews.empty()) _subViews.pop_back();
  LogViewCount("[UiNavigation] Pop Remaining m_viewList.Count: ");
}

void UiNavigation::CloseView(eng::Transform* view) {
  if (!view) return;
  auto found = std::find_if(_subViews.begin(), _subViews.end(), [&](const ViewDesc& desc) { return desc.view == view; });
  if (found != _subViews.end()) _subViews.erase(found);
  BF_PoolManager::Instance().DespawnUi(view);
}

void UiNavigation::AllClearPopup() {
  // Works on a copy: a handler that closes its popup erases its entry from _subViews, which would
  // invalidate the loop's iterators.
  const std::vector<ViewDesc> views = _subViews;
  for (const ViewDesc& desc : views)
    if (desc.backEvent && *desc.backEvent) (*desc.backEvent)();
}

void UiNavigation::ClearAllView() {
  // The list is emptied before any despawn, and the views go newest first. Neither CloseUi nor the
  // back events run, and _gameUiStack is left to the caller.
  const std::vector<ViewDesc> views = std::move(_subViews);
  _subViews.clear();
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if (eng::Transform* view = it->view.get()) BF_PoolManager::Instance().DespawnUi(view);
  if (UiNavigationEntity* current = _currentEntity.get()) {
    BF_PoolManager::Instance().DespawnUi(current->transform());
    _currentEntity.reset();
  }
  // Resources are read on demand and not cached, so nothing is left to unload here.
}

// Only one layer reacts per call. With [Base_Ui, Shop_Ui] and no popup, Shop_Ui is closed and
// popped and Base_Ui is spawned again; with Shop_Ui alone the stack runs empty and InGame_Ui
// follows.
void UiNavigation::ProcessBackKey() {
  if (!_subViews.empty()) {
    // The entry stays until its view is closed or it is unregistered.
    const BackEvent backEvent = _subViews.back().backEvent;
    // Called through the copy, as the handler may erase its own entry and with it the stored
    // event.
    if (backEvent && *backEvent) (*backEvent)();
    LogViewCount("[UiNavigation] Remaining m_viewList.Count: ");
    return;
  }
  UiNavigationEntity* current = _currentEntity.get();
  if (!current || !current->IsCloseableAsBackKey()) return;
  current->ProcessBackKey();
  current->CloseUi();
  if (!_gameUiStack.empty()) _gameUiStack.pop_back();
  // The default CloseUi has already despawned the screen through CloseView; the pool skips the
  // second despawn because the instance is no longer spawned.
  ClearAllView();
  RestoreGameUi();
}

eng::Transform* UiNavigation::SpawnScreen(eGameUi screen) {
  const std::string name(ToString(screen));
  eng::Transform* view = SpawnUiView(name, _contentGroup.get());
  if (view) view->gameObject()->SetName(name);
  return view;
}

UiNavigationEntity* UiNavigation::Adopt(eng::Transform* view) {
  auto* entity = view->gameObject()->GetComponent<UiNavigationEntity>();
  if (!entity) {
    Log::Error(LogCategory::Navigation, "[UiNavigation] " + view->gameObject()->name() + " is no UiNavigationEntity");
    return nullptr;
  }
  // Assigned anew on each spawn, so a reused view carries one callback. The Ref lets an entity
  // that outlives the navigator close without calling into it.
  entity->onPostClose = [self = eng::Ref<UiNavigation>(this)](eng::Transform* closed) {
    if (self) self->CloseView(closed);
  };
  return entity;
}

void UiNavigation::LogViewCount(const std::string& prefix) const { Verbose(prefix + std::to_string(_subViews.size())); }

}  // namespace BaseFrame
