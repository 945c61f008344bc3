/*
 * Builds the start-up screens as trees of UI objects, handing most of the drawing to UiKit. Canvas
 * makes the root, and the other builders hang their objects under the parent they are given and
 * return the part the caller goes on wiring. Dialog is put together from Stretched, Overlay,
 * Picture and Label, and DialogPanel finds its panel again by the child name "Panel", so that name
 * must stay the same in both.
 */
#include "lobby/StartUpUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "frame/views/UiKit.h"

namespace {

// The cast is unchecked, so the object must have been made with a RectTransform.
eng::RectTransform* Rect(eng::GameObject* go) { return static_cast<eng::RectTransform*>(go->transform()); }

}  // namespace

eng::Color StartUpUi::Colour(const char* hex) { return UiKit::Hex(hex); }

eng::Color StartUpUi::PanelText() { return Colour("#3a2a18"); }

eng::Transform* StartUpUi::Canvas(const char* name, int sortingOrder) {
  // The event system is a separate object beside the canvas, and each call makes another, so call
  // this once per scene.
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::GameObject* root = eng::GameObject::CreateUI(name);
  root->AddComponent<eng::CanvasScaler>();
  root->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
  return root->transform();
}

eng::GameObject* StartUpUi::Stretched(const char* name, eng::Transform* parent) {
  return UiKit::Stretched(name, parent);
}

eng::CanvasGroup* StartUpUi::Group(const char* name, eng::Transform* parent) {
  return Stretched(name, parent)->AddComponent<eng::CanvasGroup>();
}

eng::GameObject* StartUpUi::Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size) {
  return UiKit::Node(name, parent, at, size);
}

eng::Image* StartUpUi::Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                               eng::Vector2 size, eng::Color colour) {
  return UiKit::Picture(name, parent, sprite, at, size, colour);
}

eng::Image* StartUpUi::Overlay(eng::Transform* parent) {
  auto* image = Stretched("Overlay", parent)->AddComponent<eng::Image>();
  image->color = eng::Color{0, 0, 0, 0.55f};
  return image;
}

eng::Text* StartUpUi::Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                            eng::Vector2 size, int fontSize, eng::Color colour, eng::TextAnchor alignment) {
  return UiKit::Label(name, parent, text, at, size, fontSize, colour, alignment);
}

eng::Button* StartUpUi::TextButton(const char* name, eng::Transform* parent, const char* sprite, const std::string& text,
                                   eng::Vector2 at, eng::Vector2 size) {
  eng::Image* face = Picture(name, parent, sprite, at, size);
  // The face has to take raycasts, or touches would not reach the button placed on it.
  face->raycastTarget = true;
  // A face of 240 x 88 gets a label of 216 x 80, and the font is fitted to that same 216, not to
  // the full face.
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 24, size.y - 8},
        UiKit::OneLineFontSize(text, size.x - 24, kButtonSize, 24), eng::Color::white());
  return face->gameObject()->AddComponent<eng::Button>();
}

void StartUpUi::Backdrop(eng::Transform* parent) {
  eng::GameObject* sky = Picture("Sky", parent, "sky_day", {0, 0}, {0, 0})->gameObject();
  Rect(sky)->Stretch();
  // Stretch comes first because it sets the anchors that are then narrowed. Sky and water share
  // the 0.45 edge, so they meet without a gap: on a height of 1280 the water takes the lower 576.
  Rect(sky)->anchorMin = {0, 0.45f};
  eng::GameObject* water = Picture("Water", parent, "water", {0, 0}, {0, 0})->gameObject();
  Rect(water)->Stretch();
  Rect(water)->anchorMax = {1, 0.45f};
}

eng::GameObject* StartUpUi::Dialog(const char* name, eng::Transform* parent, const std::string& title,
                                   const std::string& body, float height) {
  eng::GameObject* page = Stretched(name, parent);
  Overlay(page->transform());
  eng::Transform* panel = Picture("Panel", page->transform(), "panel_tall", {0, 0}, {kDialogWidth, height})
                              ->gameObject()
                              ->transform();
  const float inner = kDialogWidth - 64;
  Label("Title", panel, title, {0, height / 2 - 70}, {inner, 80}, UiKit::OneLineFontSize(title, inner, kTitleSize, 32),
        PanelText());
  // The body fills what the title and the buttons leave.
  const float bodyHeight = height - 140 - 150;
  // For a height of 800 the title spans y 370 to 290 and the body, 510 high and centred at 15,
  // spans 270 to -240, leaving 160 for the buttons. The height must exceed 290 for the body to
  // have any room.
  Label("Body", panel, body, {0, height / 2 - 130 - bodyHeight / 2}, {inner, bodyHeight}, kBodySize, PanelText(),
        eng::TextAnchor::UpperLeft);
  page->SetActive(false);
  return page;
}

eng::Transform* StartUpUi::DialogPanel(eng::GameObject* dialog) { return dialog->transform()->Find("Panel"); }
