/*
 * Draws one sprite as two screen-space triangles. The corners are sized in local units, taken
 * through the transform and projected, while texture coordinates are flipped and then adjusted by
 * the material.
 */
#include "engine/world/SpriteRenderer.h"

#include <array>

#include "engine/core/Transform.h"

namespace eng {

std::optional<Bounds> SpriteRenderer::bounds() const {
  if (sprite.empty() || !size) return std::nullopt;
  // All four corners are transformed because a rotated sprite's box cannot be found from two
  // opposite ones.
  const Vector2 half = *size * 0.5f;
  const std::array<Vector3, 4> corners{transform()->TransformPoint({-half.x, -half.y, 0}),
                                       transform()->TransformPoint({half.x, -half.y, 0}),
                                       transform()->TransformPoint({half.x, half.y, 0}),
                                       transform()->TransformPoint({-half.x, half.y, 0})};
  return Bounds::Around(corners);
}

void SpriteRenderer::AppendDrawItems(const DrawContext& context, DrawList& out) const {
  if (sprite.empty()) return;
  Vector2 worldSize = size ? *size : context.SpriteWorldSize(sprite).value_or(Vector2::one());
  Vector2 half = worldSize * 0.5f;
  // Bottom left, bottom right, top right, top left.
  const std::array<Vector2, 4> corners{Vector2{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  const std::array<Vector2, 4> uvs{Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}};

  std::array<DrawVertex, 4> quad;
  // The sprite's own colour and the material's multiply, so white on either side leaves the other
  // unchanged.
  Color tint = color * MaterialColor();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    auto screen = context.Project(transform()->TransformPoint(corners[i]));
    if (!screen) return;  // partly outside the clip planes: not drawn
    Vector2 uv = uvs[i];
    // Flipping mirrors the texture, not the corners, so the outline and winding stay as they were.
    if (flipX) uv.x = 1.0f - uv.x;
    if (flipY) uv.y = 1.0f - uv.y;
    quad[i] = {Vector2(screen->x, screen->y), tint, ApplyTextureTransform(uv)};
  }
  // The sprite name is the texture here; the material's main texture is not used.
  DrawItem item = MakeItem(context, DrawItem::Kind::Quad, sprite);
  item.vertices = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
  out.push_back(std::move(item));
}

}  // namespace eng
