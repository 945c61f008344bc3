/*
 * Passes the lobby's drawing calls on to UiKit, and adds a text button whose label size is fitted
 * to the button's width.
 */
#include "lobby/LobbyWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextFit.h"
#include "frame/views/UiKit.h"

namespace {

constexpr int kSmallestFont = 14;

}  // namespace

int LobbyWidgets::FittingFontSize(const std::string& text, float width, int fontSize) {
  // The lower bound may not exceed the upper one: a fontSize of 28 is fitted between 14 and 28,
  // while a fontSize of 12 gives 12 for both.
  return eng::TextFit::Wrapped(text, width, fontSize, std::min(fontSize, kSmallestFont));
}

eng::Color LobbyWidgets::Hex(const char* hex) { return UiKit::Hex(hex); }

eng::GameObject* LobbyWidgets::Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size) {
  return UiKit::Node(name, parent, at, size);
}

eng::Image* LobbyWidgets::Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                                  eng::Vector2 size, eng::Color colour) {
  return UiKit::Picture(name, parent, sprite, at, size, colour);
}

eng::Text* LobbyWidgets::Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                               eng::Vector2 size, int fontSize, eng::Color colour, eng::TextAnchor alignment) {
  return UiKit::Label(name, parent, text, at, size, fontSize, colour, alignment);
}

eng::Button* LobbyWidgets::TextButton(const char* name, eng::Transform* parent, const char* sprite,
                                      const std::string& text, eng::Vector2 at, eng::Vector2 size, int fontSize) {
  eng::Image* face = Picture(name, parent, sprite, at, size);
  // Picture makes decoration that takes no touches, so the face must be switched on as a touch
  // target for the button to work.
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  // The label and the fitting use the same width, the button's less 12: a 200 x 60 button has a
  // 188 x 52 label. Change both together, or words may be cut.
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 12, size.y - 8},
        FittingFontSize(text, size.x - 12, fontSize));
  return button;
}
