#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/world/DrawItem.h"

namespace eng {

class Camera;

// What a renderer needs to turn itself into screen-space draw items for one camera.
class DrawContext {
 public:
  // Size in pixels of a named sprite, when known.
  using SpriteSizeLookup = std::function<std::optional<Vector2>(const std::string& spriteName)>;

  DrawContext(const Camera& camera, const SpriteSizeLookup& spriteSizes, float pixelsPerUnit)
      : camera_(camera), spriteSizes_(spriteSizes), pixelsPerUnit_(pixelsPerUnit) {}

  const Camera& camera() const { return camera_; }
  // Screen point and view depth; nullopt outside the camera's near and far planes.
  std::optional<Vector3> Project(Vector3 world) const;
  float ViewDepthOf(Vector3 world) const;
  float PixelsPerUnitAt(float viewDepth) const;
  // A sprite's size in world units (its pixel size over pixelsPerUnit); nullopt when unknown.
  std::optional<Vector2> SpriteWorldSize(const std::string& spriteName) const;

 private:
  const Camera& camera_;
  const SpriteSizeLookup& spriteSizes_;
  float pixelsPerUnit_;
};

}  // namespace eng
