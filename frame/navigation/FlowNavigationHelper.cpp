/*
 * Connects the navigator to the Ui pool and turns scene and page values into requests. Calls go
 * through Navigator(), which fills in the spawn and despawn hooks before handing the navigator
 * out, so a push made this way finds both set. Scene changes are started as routines, with the
 * page to open travelling as the request's URI.
 */
#include "frame/navigation/FlowNavigationHelper.h"

#include <stdexcept>

#include "frame/pool/BF_PoolManager.h"

namespace BaseFrame {

FlowNavigation& FlowNavigationHelper::Navigator() {
  FlowNavigation& navigator = FlowNavigation::Instance();
  // Only empty hooks are filled, so hooks set elsewhere beforehand stay in force.
  if (!navigator.OnUiSpawn) navigator.OnUiSpawn = &SpawnScreen;
  if (!navigator.OnUiDespawn)
    navigator.OnUiDespawn = [](eng::Transform* screen) { BF_PoolManager::Instance().Despawn(screen); };
  return navigator;
}

// Unknown names and screens without an entity are programming errors: every screen has a pool row.
FlowNavigationUiEntity* FlowNavigationHelper::SpawnScreen(const std::string& name) {
  BF_PoolManager& pools = BF_PoolManager::Instance();
  // Spawned without a parent; the navigator attaches the screen to its layer afterwards.
  eng::Transform* screen = pools.Spawn(BF_PoolManager::Category::Ui, name, nullptr);
  if (!screen) throw std::invalid_argument("FlowNavigation: the Ui pool has no screen '" + name + "'");
  auto* entity = screen->gameObject()->GetComponent<FlowNavigationUiEntity>();
  if (!entity) {
    // The screen has already left the pool, so it goes back before the throw.
    pools.Despawn(screen);
    throw std::logic_error("FlowNavigation: screen '" + name + "' has no FlowNavigationUiEntity");
  }
  return entity;
}

void FlowNavigationHelper::ChangeScene(eScene scene, ePageUi pageUi) {
  auto request = Request(std::string(ToString(scene)), UiLayer::Page);
  // Without a URI the navigator skips OpenUri on the new scene's controller.
  if (pageUi != ePageUi::Null) request.SetUri(std::string(ToString(pageUi)));
  StartChange(request.Build());
}

void FlowNavigationHelper::ChangeScene(eScene scene, const std::string& pageUi) {
  StartChange(Request(std::string(ToString(scene)), UiLayer::Page)
                  .SetUri(pageUi.empty() ? std::string(FlowNavigation::kInGameUi) : pageUi)
                  .Build());
}

void FlowNavigationHelper::StartChange(FlowNavigationConfiguration configuration) {
  Navigator().StartSceneChange(configuration);
}

bool FlowNavigationHelper::IsForegroundUi(const std::string& name) {
  const FlowNavigation& navigator = Navigator();
  // The count is checked first because PeekHistory answers an empty history with an empty string,
  // which would otherwise match an empty name.
  return navigator.GetHistoryCount() > 0 && navigator.PeekHistory() == name;
}

}  // namespace BaseFrame
