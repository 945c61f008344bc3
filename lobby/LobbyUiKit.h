#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace eng

// The few shapes the lobby's screens are drawn from on the 720 x 1280 canvas, in the shared palette.
class LobbyUiKit {
 public:
  static constexpr float kCanvasWidth = 720;
  static constexpr float kCanvasHeight = 1280;

  static eng::Color Hex(const char* hex);
  static eng::RectTransform* Rect(eng::GameObject* go);
  static eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
  static eng::GameObject* Stretched(const char* name, eng::Transform* parent);
  // Decoration: takes no touches.
  static eng::Image* Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                             eng::Vector2 size, eng::Color colour = eng::Color::white());
  static eng::Text* Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                          eng::Vector2 size, int fontSize, eng::Color colour = eng::Color::white(),
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
  // A face that takes touches, with a white label (empty text: no label).
  static eng::Button* TextButton(const char* name, eng::Transform* parent, const char* sprite,
                                 const std::string& text, eng::Vector2 at, eng::Vector2 size);
};
