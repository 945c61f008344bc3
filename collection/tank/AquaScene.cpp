#include "collection/tank/AquaScene.h"

#include "collection/tank/AquaEnvironmentLayout.h"
#include "collection/tank/AquaPageLayout.h"
#include "collection/tank/AquaSceneController.h"
#include "collection/tank/AquaSelectPageLayout.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "fishing/FishingSpotTemplates.h"
#include "fishing/InGameScene.h"

namespace {

constexpr float kCameraZ = -10;
constexpr float kUiCameraHalfHeight = 2;  // as the game scene's: models on cards are sized for it

}  // namespace

void AquaScene::Register() {
  eng::SceneManager::RegisterScene(kSceneName, &Build);
  AquaEnvironmentLayout::Register();
  AquaPageLayout::Register();
  AquaSelectPageLayout::Register();
}

void AquaScene::Build() {
  // The fish models come from the tables, loaded by the start-up steps before any road gets here.
  FishingSpotTemplates::Register(BF_Table::Instance());
  eng::GameObject* main = eng::GameObject::Create(kCamera);
  main->transform()->SetLocalPosition({0, 0, kCameraZ});
  auto* camera = main->AddComponent<eng::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = AquaEnvironmentLayout::kViewHalfHeight;
  camera->cullingMask = ~eng::Layers::GetMask({"UI"});
  main->tag = "MainCamera";

  // Draws the picked fish's model on the growth panel (InterfaceModelView aims it there).
  eng::GameObject* ui = eng::GameObject::Create(InGameScene::kUiCamera);
  auto* uiCamera = ui->AddComponent<eng::Camera>();
  uiCamera->orthographic = true;
  uiCamera->orthographicSize = kUiCameraHalfHeight;
  uiCamera->clearFlags = eng::Camera::ClearFlags::Depth;
  uiCamera->depth = 1;
  uiCamera->cullingMask = eng::Layers::GetMask({"UI"});
  uiCamera->SetEnabled(false);

  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::GameObject::Create("AquaSceneController")->AddComponent<AquaSceneController>();
}
