#include "fishing/InGameScene.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Layers.h"
#include "engine/world/Camera.h"
#include "collection/book/FishBookPageLayout.h"
#include "collection/book/TreasureBookPageLayout.h"
#include "collection/tank/AquaScene.h"
#include "data/tables/BF_Table.h"
#include "fishing/FishingSpotTemplates.h"
#include "fishing/InGameCameraClips.h"
#include "fishing/InGamePageLayout.h"
#include "fishing/InGameSceneController.h"
#include "shop/EquipGridLayout.h"
#include "shop/ShopPageLayout.h"
#include "shop/SmeltingPageLayout.h"
#include "lobby/LanguagePageLayout.h"
#include "lobby/MapSelectPageLayout.h"
#include "lobby/MenuPopupLayout.h"

namespace {

// The fishing spot is seen from the boat, a little above the water, looking out down +z.
const eng::Vector3 kMainCameraAt{0, 1.6f, -2};
constexpr float kMainCameraPitch = 8;  // degrees down
constexpr float kMainCameraFov = 60;
constexpr float kUiCameraHalfHeight = 2;  // the 720 x 1280 canvas at 320 units per world unit

}  // namespace

void InGameScene::Register() {
  eng::SceneManager::RegisterScene(InGameSceneController::kSceneName, &Build);
  InGamePageLayout::Register();
  // Pages of the game scene that the lobby and the menu open.
  FishBookPageLayout::Register();
  TreasureBookPageLayout::Register();
  EquipGridLayout::Install();
  ShopPageLayout::Register();
  SmeltingPageLayout::Register();
  MenuPopupLayout::Register();
  MapSelectPageLayout::Register();
  LanguagePageLayout::Register();
  // The tank selection page and the aquarium scene it leads to.
  AquaScene::Register();
}

void InGameScene::Build() {
  // The fishing spot's models are drawn from the tables, loaded by the start-up steps before any
  // road reaches this scene.
  FishingSpotTemplates::Register(BF_Table::Instance());
  BuildCameras();
  // Routes the finger to the interface (the reel button, the cards' buttons).
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::GameObject::Create("InGameSceneController")->AddComponent<InGameSceneController>();
}

void InGameScene::BuildCameras() {
  // The camera's rig carries the camera clips the fight plays; the camera itself stays free to look.
  eng::GameObject* rig = eng::GameObject::Create(kCameraRig);
  rig->transform()->SetLocalPosition(kMainCameraAt);
  InGameCameraClips::AddTo(*rig->AddComponent<eng::Animation>(), kMainCameraAt);
  eng::GameObject* main = eng::GameObject::Create(kMainCamera, rig->transform());
  auto* camera = main->AddComponent<eng::Camera>();
  camera->fieldOfView = kMainCameraFov;
  // The world camera draws all but the interface's world objects (the landed and the lost fish).
  camera->cullingMask = ~eng::Layers::GetMask({"UI"});
  main->transform()->SetLocalRotation(eng::Quaternion::Euler(kMainCameraPitch, 0, 0));
  main->tag = "MainCamera";

  eng::GameObject* ui = eng::GameObject::Create(kUiCamera);
  auto* uiCamera = ui->AddComponent<eng::Camera>();
  uiCamera->orthographic = true;
  uiCamera->orthographicSize = kUiCameraHalfHeight;
  uiCamera->clearFlags = eng::Camera::ClearFlags::Depth;
  uiCamera->depth = 1;
  uiCamera->cullingMask = eng::Layers::GetMask({"UI"});
  // Its objects show on the cards (InterfaceModelView draws them there, over the card and under
  // later popups), so the world pass, drawn under the whole interface, leaves this camera out.
  uiCamera->SetEnabled(false);

  // The night sky's aurora is part of the spot from the start; the sky switches it on and off.
  eng::Instantiate("Sky/aurora");
}
