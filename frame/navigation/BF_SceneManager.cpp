/*
 * Loads scenes singly and keeps the path taken in _sceneHistory. A request is checked against the
 * registered scenes, then recorded, and the load itself runs as the routine "CreateScene",
 * registered in the constructor. Going back drops the last entry and sends the new last one
 * through ChangeScene like any other request.
 */
#include "frame/navigation/BF_SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"

namespace BaseFrame {

BF_SceneManager::BF_SceneManager() {
  RegisterRoutine("CreateScene", [this] { return CreateScene(); });
}

void BF_SceneManager::ChangeScene(eGameScene sceneType) {
  // A scene the game does not have leaves the player where they are, history and all.
  const std::string name(ToString(sceneType));
  if (!eng::SceneManager::IsRegistered(name)) {
    eng::Log::Error(eng::LogCategory::Navigation, "Scene '" + name + "' is not part of the game; staying in this scene");
    return;
  }
  eng::Log::Info(eng::LogCategory::Navigation, "Scene : " + name);
  // Asking again for the current scene moves its entry instead of doubling it: [A] becomes [] and
  // then [A] again.
  if (sceneType == _sceneType) {
    auto first = std::find(_sceneHistory.begin(), _sceneHistory.end(), sceneType);
    if (first != _sceneHistory.end()) _sceneHistory.erase(first);
  }
  AddSceneHistory(sceneType);
  // Must be set before LoadScene, because CreateScene takes the scene to load from this field.
  _sceneType = sceneType;
  LoadScene();
}

// The game scene is the root the start-up road leads to: arriving there forgets the way.
void BF_SceneManager::AddSceneHistory(eGameScene sceneType) {
  if (sceneType == eGameScene::ZR_02_InGame) _sceneHistory.clear();
  _sceneHistory.push_back(sceneType);
}

void BF_SceneManager::LoadScene() { StartRoutine("CreateScene"); }

void BF_SceneManager::BackChangeScene() {
  if (_sceneHistory.empty()) throw std::out_of_range("BF_SceneManager: the scene history is empty");
  _sceneHistory.pop_back();
  LoadBeforeScene();
}

void BF_SceneManager::LoadBeforeScene() {
  // A history of one entry arrives here empty, since BackChangeScene has just popped it.
  if (_sceneHistory.empty()) throw std::out_of_range("BF_SceneManager: no scene before the last");
  ChangeScene(_sceneHistory.back());
}

eng::Routine BF_SceneManager::CreateScene() {
  co_await eng::SceneManager::LoadSceneAsync(std::string(ToString(_sceneType)), eng::LoadSceneMode::Single);
}

}  // namespace BaseFrame
