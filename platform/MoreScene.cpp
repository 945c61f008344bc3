/*
 * Builds the more-games screen in code: Register hands Build to the scene manager, and Build makes
 * an event system and an inactive canvas, fills in the parts UIMoregames works with, then
 * activates the canvas. The app, more and start buttons pass clicks to their MoreButton, while the
 * close button calls the screen's backkey.
 */
#include "platform/MoreScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "platform/MoreButton.h"
#include "platform/UIMoregames.h"

namespace {

eng::Image* MakeImage(const std::string& name, eng::Transform* parent) {
  eng::Image* image = eng::GameObject::CreateUI(name, parent)->AddComponent<eng::Image>();
  // Off by default, so a decoration does not take the click meant for the button it lies on;
  // button images turn it back on.
  image->raycastTarget = false;
  return image;
}

// An image that is also a button running a MoreButton of this type.
MoreButton* MakeButton(const std::string& name, eng::Transform* parent, MOREBUTTON_TYPE type) {
  eng::Image* image = MakeImage(name, parent);
  image->raycastTarget = true;
  auto* more = image->gameObject()->AddComponent<MoreButton>();
  more->_type = type;
  more->_imgShadow = image;
  // The listener holds a plain pointer, which works because the button and its MoreButton sit on
  // one object.
  image->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([more] { more->OnClick(); });
  return more;
}

void AddAppParts(MoreButton& button) {
  eng::Transform* frame = button.transform();
  button._imgIcon = MakeImage("Icon", frame);
  button._imgInstall = MakeImage("Install", frame);
  eng::RectTransform* install = button._imgInstall->gameObject()->rectTransform();
  install->anchorMin = install->anchorMax = {0.5f, 0};  // across the frame's lower edge
  button._imgGotIt = MakeImage("GotIt", frame);
  eng::RectTransform* badge = button._imgGotIt->gameObject()->rectTransform();
  badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};  // inside the frame, so a row drawn later cannot hide it
}

}  // namespace

void MoreScene::Register() { eng::SceneManager::RegisterScene(kSceneName, &Build); }

void MoreScene::Build() {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::GameObject* root = eng::GameObject::CreateUI("Canvas_More");
  root->SetActive(false);  // the screen lays itself out when enabled, with its parts in place
  root->AddComponent<eng::Canvas>();
  auto* screen = root->AddComponent<UIMoregames>();
  screen->scaler = root->AddComponent<eng::CanvasScaler>();
  screen->_imgBg = MakeImage("Bg", root->transform());
  screen->_imgBg->gameObject()->rectTransform()->Stretch();
  screen->_imgTitle = MakeImage("Title", root->transform());
  eng::RectTransform* title = screen->_imgTitle->gameObject()->rectTransform();
  // Anchor and pivot share the top centre, so the title hangs from the upper edge whatever its
  // height.
  title->anchorMin = title->anchorMax = {0.5f, 1};
  title->pivot = {0.5f, 1};
  for (std::size_t b = 0; b < screen->_moreBtns.size(); ++b) {
    screen->_moreBtns[b] = MakeButton("App" + std::to_string(b), root->transform(), MOREBUTTON_TYPE::GAME);
    AddAppParts(*screen->_moreBtns[b]);
  }
  // _imgShadow is the button's own image, so the screen gets the picture and the click target in
  // one.
  screen->_imgMore = MakeButton("More", root->transform(), MOREBUTTON_TYPE::MORE)->_imgShadow;
  screen->_imgStart = MakeButton("Start", root->transform(), MOREBUTTON_TYPE::START)->_imgShadow;
  screen->_imgClose = MakeImage("Close", root->transform());
  screen->_imgClose->raycastTarget = true;
  screen->_imgClose->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([screen] { screen->backkey(); });
  root->SetActive(true);
}
