#pragma once
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/LogOnce.h"
#include "engine/world/Renderer.h"

namespace eng {

// A strip of points drawn as a ribbon facing the camera. Width and colour run from the start
// values at the first point to the end values at the last, by length along the line.
class LineRenderer : public Renderer {
 public:
  // Never thinner than this on screen, so hair-thin lines stay visible.
  static constexpr float kMinimumPixelWidth = 1.0f;

  float startWidth = 1.0f;  // world units
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;  // false: points are in the transform's local space

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones start at the origin. A negative count is refused.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is refused with a log line.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Sets the count to the number of points given.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  void AppendDrawItems(const DrawContext& context, DrawList& out) const override;

 private:
  std::vector<Vector3> WorldPoints() const;

  std::vector<Vector3> positions_;
  mutable LogOnce badIndex_;
};

}  // namespace eng
