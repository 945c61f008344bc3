#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

eng::Color LobbyWidgets::Hex(const char* hex) { return eng::HexColor::Parse(hex).value_or(eng::Color::white()); }

eng::GameObject* LobbyWidgets::Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size) {
  eng::GameObject* go = eng::GameObject::CreateUI(name, parent);
  auto* rect = static_cast<eng::RectTransform*>(go->transform());
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return go;
}

eng::Image* LobbyWidgets::Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                                  eng::Vector2 size, eng::Color colour) {
  auto* image = Node(name, parent, at, size)->AddComponent<eng::Image>();
  if (sprite) image->SetSprite(eng::Graphics::GetSprite(sprite));
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

eng::Text* LobbyWidgets::Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                               eng::Vector2 size, int fontSize, eng::Color colour, eng::TextAnchor alignment) {
  auto* label = Node(name, parent, at, size)->AddComponent<eng::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  label->alignment = alignment;
  label->raycastTarget = false;
  return label;
}

eng::Button* LobbyWidgets::TextButton(const char* name, eng::Transform* parent, const char* sprite,
                                      const std::string& text, eng::Vector2 at, eng::Vector2 size, int fontSize) {
  eng::Image* face = Picture(name, parent, sprite, at, size);
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 12, size.y - 8}, fontSize);
  return button;
}
