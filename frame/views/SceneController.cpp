/*
 * Loads the bootstrap scene once per engine run, marking the run before the asynchronous load so
 * later calls return early.
 */
#include "frame/views/SceneController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace BaseFrame {

void SceneController::Initialize() {
  if (IsLoadedBootstrap()) return;
  _loadedBootstrapIn = &eng::Engine::Get().persistentScene();
  eng::SceneManager::LoadSceneAsync(kBootstrapScene, eng::LoadSceneMode::Additive);
}

}  // namespace BaseFrame
