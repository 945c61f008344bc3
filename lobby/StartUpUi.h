#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Transform;
}  // namespace eng

// The pieces the start-up scenes (consent, entry, title) are drawn from, in the shared look:
// a scaled canvas, warm paper panels, rounded buttons with a white label, wrapped texts.
class StartUpUi {
 public:
  // A 720 x 1280 canvas with its event system, on a new root object of the scene being built.
  static eng::Transform* Canvas(const char* name, int sortingOrder = 0);
  // A full-screen child; with a canvas group when it is a page that fades or hides.
  static eng::GameObject* Stretched(const char* name, eng::Transform* parent);
  static eng::CanvasGroup* Group(const char* name, eng::Transform* parent);
  static eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
  static eng::Image* Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                             eng::Vector2 size, eng::Color colour = eng::Color::white());
  // The fishing spot's sky over its water, behind everything of the scene.
  static void Backdrop(eng::Transform* parent);
  // A page: the dark overlay and a paper panel with its title and wrapped body text, buttons to be
  // added by the caller at the panel's foot (y = kDialogButtonY). Hidden until shown.
  static eng::GameObject* Dialog(const char* name, eng::Transform* parent, const std::string& title,
                                 const std::string& body, float height);
  static eng::Transform* DialogPanel(eng::GameObject* dialog);
  // The dark overlay behind a page; it takes the touches the page does not.
  static eng::Image* Overlay(eng::Transform* parent);
  static eng::Text* Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                          eng::Vector2 size, int fontSize, eng::Color colour,
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
  // A button of the given sprite ("button", "button_confirm", "button_warning") with its label.
  static eng::Button* TextButton(const char* name, eng::Transform* parent, const char* sprite, const std::string& text,
                                 eng::Vector2 at, eng::Vector2 size);

  static eng::Color PanelText();
  static eng::Color Colour(const char* hex);

  static constexpr float kDialogWidth = 640;
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 1280;
  static constexpr int kTitleSize = 48;
  static constexpr int kBodySize = 32;
  static constexpr int kButtonSize = 36;
  static constexpr int kSmallSize = 24;
};
