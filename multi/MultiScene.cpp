/*
 * Makes the match scene and the multiplayer pages known to the engine and builds the scene's
 * objects. Register only hands over callbacks and templates; Build runs when the scene is loaded.
 * It sets up the spot's templates and cameras first, then the canvas with the match page, and the
 * controller last.
 */
#include "multi/MultiScene.h"

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "fishing/FishingSpotTemplates.h"
#include "fishing/InGameScene.h"
#include "frame/views/UiKit.h"
#include "multi/MultiPageLayout.h"
#include "multi/MultiReadyPageLayout.h"
#include "multi/MultiResultPageLayout.h"
#include "multi/MultiSceneController.h"
#include "multi/MultiViewController.h"

void MultiScene::Register() {
  eng::SceneManager::RegisterScene(MultiSceneController::kSceneName, &Build);
  MultiReadyPageLayout::Register();
  MultiResultPageLayout::Register();
  eng::Templates::Register(MultiPageLayout::kStrikeLightTemplate, [](eng::Transform* parent) {
    return UiKit::Picture("Sprite_StrikeBuffLight", parent, "bubble", {0, 0}, {56, 56}, UiKit::Hex("#ffd84ad0"))->gameObject();
  });
}

void MultiScene::Build() {
  FishingSpotTemplates::Register(BF_Table::Instance());
  InGameScene::BuildCameras();
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
  canvas->AddComponent<eng::CanvasScaler>();
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* gameUi = UiKit::Stretched("GameUi", canvas->transform());
  MultiPageLayout::Build(gameUi->transform());
  // Its Start finds the page by the names "Canvas" and "GameUi", so renaming either object above
  // means changing the path there too.
  eng::GameObject::Create("MultiSceneController")->AddComponent<MultiSceneController>();
}
