#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/world/Renderer.h"

namespace eng {

// A named sprite drawn as a quad in the world, centred on its transform, facing -z.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;  // empty draws nothing
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // World size before the transform's scale; unset takes the sprite's pixel size over the
  // world renderer's pixels per unit (one unit square when that is unknown).
  std::optional<Vector2> size;

  // Only with a set size: otherwise the size comes from the camera's pixels per unit.
  std::optional<Bounds> bounds() const override;
  void AppendDrawItems(const DrawContext& context, DrawList& out) const override;
};

}  // namespace eng
