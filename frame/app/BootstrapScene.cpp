/*
 * Builds a scene in code from two root canvases, one carrying the navigator and the other the
 * full-screen fade. Register hands Build to the scene manager under the name the scene controller
 * uses, so it has to run before that scene is loaded.
 */
#include "frame/app/BootstrapScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/views/FadeViewController.h"
#include "frame/navigation/FlowNavigation.h"
#include "frame/views/SceneController.h"

namespace BaseFrame {

namespace {

eng::GameObject* MakeCanvas(const char* name, int sortingOrder) {
  eng::GameObject* root = eng::GameObject::CreateUI(name);
  root->AddComponent<eng::CanvasScaler>();
  root->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
  return root;
}

}  // namespace

void BootstrapScene::Register() { eng::SceneManager::RegisterScene(SceneController::kBootstrapScene, &Build); }

void BootstrapScene::Build() {
  MakeCanvas("FlowNavigation", kNavigatorSortingOrder)->AddComponent<FlowNavigation>();
  // Order 1000 against the navigator's 100 keeps the fade on top of everything the navigator's
  // canvas shows.
  eng::GameObject* fade = MakeCanvas("FadeViewController", kFadeSortingOrder);
  // The group goes on first, so it is already on the object when the controller is added.
  fade->AddComponent<eng::CanvasGroup>();
  fade->AddComponent<FadeViewController>();
}

}  // namespace BaseFrame
