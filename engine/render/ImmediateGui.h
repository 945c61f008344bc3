#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"

namespace eng {

// Drawing asked for during a frame, in window pixels (origin top-left), drawn over the interface
// at the frame's end. A lower depth draws on top. What is not drawn by the next frame is dropped.
class ImmediateGui {
 public:
  struct Item {
    RectF rect;
    std::shared_ptr<const Sprite> texture;  // none: the rectangle in flat colour
    Color color;
    int depth;
  };

  // The colour new drawings start from.
  static inline Color color = Color::white();

  static void DrawTexture(const RectF& rect, std::shared_ptr<const Sprite> texture, Color tint, int depth);
  // This frame's items, in drawing order.
  static std::vector<Item> Pending();
  static void Flush(IRenderer& renderer);

 private:
  static void DropStale();

  static inline std::vector<Item> items_;
  static inline int frame_ = -1;
};

}  // namespace eng
