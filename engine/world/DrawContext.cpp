/*
 * Answers a renderer's questions about one camera: where a point lands on screen, how deep it is
 * and how large a sprite is in the world.
 */
#include "engine/world/DrawContext.h"

#include "engine/world/Camera.h"

namespace eng {

std::optional<Vector3> DrawContext::Project(Vector3 world) const {
  Vector3 screen = camera_.WorldToScreenPoint(world);
  // Both planes count as inside; points behind the camera fail the near test when nearClipPlane is
  // positive.
  if (screen.z < camera_.nearClipPlane || screen.z > camera_.farClipPlane) return std::nullopt;
  return screen;
}

float DrawContext::ViewDepthOf(Vector3 world) const { return camera_.WorldToCameraSpace(world).z; }

float DrawContext::PixelsPerUnitAt(float viewDepth) const { return camera_.PixelsPerUnitAt(viewDepth); }

std::optional<Vector2> DrawContext::SpriteWorldSize(const std::string& spriteName) const {
  if (!spriteSizes_ || pixelsPerUnit_ <= 0) return std::nullopt;
  std::optional<Vector2> pixels = spriteSizes_(spriteName);
  if (!pixels) return std::nullopt;
  // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide.
  return *pixels / pixelsPerUnit_;
}

}  // namespace eng
