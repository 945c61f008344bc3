/*
 * Shows the match page once the scene starts; if the canvas, the page or its view component is
 * missing, nothing happens.
 */
#include "multi/MultiSceneController.h"

#include "engine/core/GameObject.h"
#include "multi/MultiViewController.h"

void MultiSceneController::Start() {
  eng::GameObject* canvas = eng::GameObject::Find("Canvas");
  eng::Transform* page = canvas ? canvas->transform()->Find("GameUi/Multi_Ui") : nullptr;
  if (auto* view = page ? page->gameObject()->GetComponent<MultiViewController>() : nullptr) view->Show();
}
