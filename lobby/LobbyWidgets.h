#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace eng

// The small pieces the lobby's pages are drawn with on the 720 x 1280 canvas, in the shared look.
class LobbyWidgets {
 public:
  static eng::Color Hex(const char* hex);
  static eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
  // Decoration: takes no touches.
  static eng::Image* Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                             eng::Vector2 size, eng::Color colour = eng::Color::white());
  static eng::Text* Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                          eng::Vector2 size, int fontSize, eng::Color colour = eng::Color::white(),
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
  // The font size, at most `fontSize`, at which no word of `text` is cut across lines in `width`.
  static int FittingFontSize(const std::string& text, float width, int fontSize);
  // A button with its label (child "Label") in white, its words kept whole.
  static eng::Button* TextButton(const char* name, eng::Transform* parent, const char* sprite, const std::string& text,
                                 eng::Vector2 at, eng::Vector2 size, int fontSize = 28);
};
