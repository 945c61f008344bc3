#include "frame/views/UiKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;

namespace UiKit {

Color Hex(const char* hex) { return eng::HexColor::Parse(hex).value_or(Color::white()); }

eng::RectTransform* Rect(GameObject* go) { return static_cast<eng::RectTransform*>(go->transform()); }

GameObject* Node(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Rect(go)->anchoredPosition = at;
  Rect(go)->sizeDelta = size;
  return go;
}

GameObject* Stretched(const char* name, Transform* parent) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Rect(go)->Stretch();
  return go;
}

eng::Image* Picture(const char* name, Transform* parent, const char* sprite, Vector2 at, Vector2 size,
                                Color colour) {
  GameObject* go = Node(name, parent, at, size);
  auto* image = go->AddComponent<eng::Image>();
  if (sprite) image->SetSprite(eng::Graphics::GetSprite(sprite));
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

eng::Text* Label(const char* name, Transform* parent, const std::string& text, Vector2 at, Vector2 size,
                             int fontSize, Color colour, eng::TextAnchor alignment) {
  GameObject* go = Node(name, parent, at, size);
  auto* label = go->AddComponent<eng::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

int OneLineFontSize(const std::string& text, float width, int largest, int smallest) {
  constexpr float kAverageGlyphWidth = 0.6f;
  constexpr float kWideGlyphWidth = 1.0f;  // Hangul and CJK take a full em
  float ems = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const bool wide = (point >= 0x1100 && point <= 0x11FF) || point >= 0x2E80;
    ems += wide ? kWideGlyphWidth : kAverageGlyphWidth;
    i += length;
  }
  if (ems == 0) return largest;
  const int fits = static_cast<int>(width / ems);
  return std::clamp(fits, smallest, largest);
}

eng::Button* TextButton(const char* name, Transform* parent, const char* sprite, const std::string& text,
                                    Vector2 at, Vector2 size) {
  eng::Image* face = Picture(name, parent, sprite, at, size);
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 16, size.y - 8}, 34);
  return button;
}

void SetShown(const eng::Ref<GameObject>& part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace UiKit
