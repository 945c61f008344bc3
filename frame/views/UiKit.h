#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace eng

// The few shapes the screens drawn in code are made of, on the 720 x 1280 canvas.
namespace UiKit {

inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

eng::Color Hex(const char* hex);
eng::RectTransform* Rect(eng::GameObject* go);
eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
eng::GameObject* Stretched(const char* name, eng::Transform* parent);
// A stretched layer drawn with the sprite that takes every touch, so nothing under it is pressed.
eng::GameObject* Backdrop(const char* name, eng::Transform* parent, const char* sprite);
// Decoration: takes no touches.
eng::Image* Picture(const char* name, eng::Transform* parent, const char* sprite, eng::Vector2 at,
                     eng::Vector2 size, eng::Color colour = eng::Color::white());
eng::Text* Label(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                     eng::Vector2 size, int fontSize, eng::Color colour = eng::Color::white(),
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// The largest size, down to smallest, at which text fits width on one line, measured with the
// game's fonts.
int OneLineFontSize(const std::string& text, float width, int largest, int smallest);
// A face that takes touches, with a white label.
eng::Button* TextButton(const char* name, eng::Transform* parent, const char* sprite,
                     const std::string& text, eng::Vector2 at, eng::Vector2 size);
// Shows or hides a part, if there is one and it is not so already.
void SetShown(const eng::Ref<eng::GameObject>& part, bool shown);
void SetText(const eng::Ref<eng::Text>& label, const std::string& text);

// A masked vertical scroll view across the canvas from `top` to `bottom`, whose content is a grid
// of `columns` centred columns of `cell`s; the caller adds the cells to `content`.
struct ScrollGrid {
  eng::ScrollRect* scroll;
  eng::GridLayoutGroup* grid;
  eng::Transform* content;
};
ScrollGrid ColumnsScroll(eng::Transform* parent, float top, float bottom, eng::Vector2 cell, eng::Vector2 spacing,
                         int columns);
}  // namespace UiKit
