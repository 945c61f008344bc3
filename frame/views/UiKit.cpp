/*
 * Builds interface objects in code from small helpers that call one another. Node and Stretched
 * create an object and place its rectangle, Picture and Label add a graphic to a Node, and
 * TextButton and ColumnsScroll combine these into larger parts. The builders attach what they make
 * to the given parent and return plain pointers, while SetShown and SetText take references that
 * may be empty.
 */
#include "frame/views/UiKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFit.h"

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;

namespace UiKit {

// Text that does not parse as a colour gives white, not an error.
Color Hex(const char* hex) { return eng::HexColor::Parse(hex).value_or(Color::white()); }

// The cast is unchecked, so the object's transform must really be a RectTransform.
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
  // A null sprite name leaves the image without an assigned sprite; the colour is still set.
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
  return eng::TextFit::OneLine(text, width, largest, smallest);
}

GameObject* Backdrop(const char* name, Transform* parent, const char* sprite) {
  GameObject* layer = Stretched(name, parent);
  auto* image = layer->AddComponent<eng::Image>();
  image->SetSprite(eng::Graphics::GetSprite(sprite));
  image->raycastTarget = true;
  return layer;
}

eng::Button* TextButton(const char* name, Transform* parent, const char* sprite, const std::string& text,
                                    Vector2 at, Vector2 size) {
  eng::Image* face = Picture(name, parent, sprite, at, size);
  // Picture turns touches off, so the face turns them on again to be pressed. The label stays off
  // and does not take the touch from the button.
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  // The label is 16 narrower and 8 lower than the face: a 200 x 80 button gets a 184 x 72 label.
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 16, size.y - 8}, 34);
  return button;
}

void SetShown(const eng::Ref<GameObject>& part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

ScrollGrid ColumnsScroll(Transform* parent, float top, float bottom, Vector2 cell, Vector2 spacing, int columns) {
  // Y grows upwards, so top must be the larger: 500 and -400 give a height of 900 centred on 50.
  const float height = top - bottom;
  const float width = kCanvasWidth - 40;
  GameObject* view = Node("Scroll", parent, {0, (top + bottom) / 2}, {width, height});
  view->AddComponent<eng::RectMask2D>();
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  GameObject* content = Node("Content", view->transform(), {0, 0}, {0, height});
  eng::RectTransform* rect = Rect(content);
  // Anchors and pivot sit on the view's top edge, so the content keeps its top in place and
  // extends downwards.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  auto* grid = content->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = spacing;
  grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->padding = {.left = 0, .right = 0, .top = 12, .bottom = 12};
  // Half the width left over by the columns and their gaps goes on the left, which centres them.
  // Three columns of 200 with gaps of 20 in the 680 wide view give (680 - 600 - 40) / 2 = 20.
  grid->padding.left = (width - static_cast<float>(columns) * cell.x - static_cast<float>(columns - 1) * spacing.x) / 2;
  scroll->content = rect;
  return {scroll, grid, content->transform()};
}

}  // namespace UiKit
