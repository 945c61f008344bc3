#include "lobby/LobbyWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/views/UiKit.h"

namespace {

constexpr float kGlyphWidth = 0.6f;  // a wide letter of Latin or Cyrillic, in font sizes
constexpr int kSmallestFont = 14;

// Code points of the longest word in alphabetic scripts; 0 when the text has letters of scripts
// that break between any two letters (Thai, the CJK scripts), whose lines wrap anywhere.
int LongestWord(const std::string& text) {
  int longest = 0;
  int word = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    if (byte >= 0xE0) return 0;           // three-byte letters from U+0800: no word breaks needed
    word = (byte == ' ' || byte == '\n') ? 0 : word + 1;
    if (word > longest) longest = word;
  }
  return longest;
}

}  // namespace

int LobbyWidgets::FittingFontSize(const std::string& text, float width, int fontSize) {
  const int longest = LongestWord(text);
  if (longest == 0) return fontSize;
  const int fitting = static_cast<int>(width / (kGlyphWidth * static_cast<float>(longest)));
  return std::max(kSmallestFont, std::min(fontSize, fitting));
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
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 12, size.y - 8},
        FittingFontSize(text, size.x - 12, fontSize));
  return button;
}
