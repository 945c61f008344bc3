#pragma once
#include <vector>

#include "frame/util/ComponentSingleton.h"
#include "frame/navigation/eGameScene.h"

namespace BaseFrame {

// The older scene changer of the start-up scenes: loads scenes singly by eGameScene and keeps its
// own short history. The navigator's history is not touched.
class BF_SceneManager : public ComponentSingleton<BF_SceneManager> {
 public:
  BF_SceneManager();

  void ChangeScene(eGameScene sceneType);
  // Goes back to the scene before the last; throws std::out_of_range on an empty history.
  void BackChangeScene();

  const std::vector<eGameScene>& SceneHistory() const { return _sceneHistory; }

 private:
  void AddSceneHistory(eGameScene sceneType);
  void LoadScene();
  void LoadBeforeScene();
  eng::Routine CreateScene();

  eGameScene _sceneType = eGameScene::ZR_00_GDPR;
  std::vector<eGameScene> _sceneHistory;
};

}  // namespace BaseFrame
