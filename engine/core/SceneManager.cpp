/*
 * Forwards scene calls to the Engine singleton, which holds the builders and the loaded scenes, so
 * no state is kept here.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace eng {

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
  Engine::Get().RegisterScene(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) { return Engine::Get().IsSceneRegistered(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Engine::Get().LoadSceneAsync(name, mode);
}

// Starts the same load over several frames and drops the operation, so the scene is not ready on
// return and the caller gets no sign of an unknown name.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return Engine::Get().UnloadSceneAsync(name);
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Get().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByName(const std::string& name) { return Engine::Get().FindScene(name); }

int SceneManager::sceneCount() { return static_cast<int>(Engine::Get().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  const auto& scenes = Engine::Get().scenes();
  // Shares its list with sceneCount: with two scenes, 0 and 1 are valid, while -1 and 2 give null.
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<std::size_t>(index)].get();
}

}  // namespace eng
