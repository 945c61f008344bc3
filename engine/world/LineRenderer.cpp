/*
 * Stores a line's points and builds a screen-space ribbon from them for each camera.
 * AppendDrawItems takes the points to world space, measures how far along the line each one lies,
 * projects them, then joins neighbouring visible points with quads. Width is set in world units
 * but applied in pixels after projection, which keeps the ribbon facing the camera.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/core/CoreLog.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Vectors too short to have a reliable direction give the fallback instead of a division by almost
// zero.
Vector2 Normalized(Vector2 v, Vector2 fallback) {
  float m = v.magnitude();
  return m > 1e-6f ? v / m : fallback;
}

// A quarter turn counter-clockwise: with y up, the result points to the left of the direction of
// travel.
Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }

struct StripPoint {
  Vector2 screen;
  float halfWidth;
  Color color;
  float along;  // 0 at the first point, 1 at the last
};

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    core_log::Error("LineRenderer on '" + gameObject()->name() + "': position count " + std::to_string(count) +
                    " refused");
    return;
  }
  positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    badIndex_.Error(std::to_string(index), "LineRenderer on '" + gameObject()->name() + "': index " +
                                               std::to_string(index) + " is outside 0.." +
                                               std::to_string(positionCount() - 1));
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  // A bad index gives the zero vector silently, unlike SetPosition, which logs it.
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  for (Vector3 p : positions_) world.push_back(transform()->TransformPoint(p));
  return world;
}

void LineRenderer::AppendDrawItems(const DrawContext& context, DrawList& out) const {
  if (positions_.size() < 2) return;
  std::vector<Vector3> world = WorldPoints();

  // Distances are measured in world space, before projection, so perspective doesn't shift the
  // width and colour blend.
  std::vector<float> along(world.size(), 0.0f);
  for (std::size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(world[i - 1], world[i]);
  float total = along.back();
  // Points at x = 0, 1 and 4 get 0, 0.25 and 1. When all points coincide the total is 0 and each
  // takes the start values.
  for (float& a : along) a = total > 0 ? a / total : 0.0f;

  // Indices match `world`; an empty entry marks a point outside the clip planes.
  std::vector<std::optional<StripPoint>> points(world.size());
  Color tint = MaterialColor();
  for (std::size_t i = 0; i < world.size(); ++i) {
    auto screen = context.Project(world[i]);
    if (!screen) continue;
    float width = startWidth + (endWidth - startWidth) * along[i];
    // The scale is taken at each point's own depth, so the ribbon narrows with distance in
    // perspective until the minimum stops it.
    float pixels = std::max(width * context.PixelsPerUnitAt(screen->z), kMinimumPixelWidth);
    points[i] = StripPoint{{screen->x, screen->y}, pixels * 0.5f, Color::Lerp(startColor, endColor, along[i]) * tint,
                           along[i]};
  }

  // Each point's offset is across the mean direction of its visible segments, so quads meet.
  auto directionAt = [&](std::size_t i) {
    // Requires points[i] to be set, which the loop below checks first. A right turn-off from (1,
    // 0) to (0, 1) sums to (1, 1), so the corner is offset along the diagonal. A line that doubles
    // straight back sums to zero and falls back to (1, 0).
    Vector2 sum{};
    if (i > 0 && points[i - 1]) sum += Normalized(points[i]->screen - points[i - 1]->screen, {});
    if (i + 1 < points.size() && points[i + 1]) sum += Normalized(points[i + 1]->screen - points[i]->screen, {});
    return Normalized(sum, {1, 0});
  };

  DrawItem item = MakeItem(context, DrawItem::Kind::Line, MaterialTexture());
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (!points[i] || !points[i + 1]) continue;  // a point outside the clip planes breaks the strip
    const StripPoint& a = *points[i];
    const StripPoint& b = *points[i + 1];
    // Neighbouring quads compute the same offset at their shared point, so no gap opens between
    // them.
    Vector2 na = Perpendicular(directionAt(i)) * a.halfWidth;
    Vector2 nb = Perpendicular(directionAt(i + 1)) * b.halfWidth;
    DrawVertex a0{a.screen - na, a.color, ApplyTextureTransform({a.along, 0})};
    DrawVertex a1{a.screen + na, a.color, ApplyTextureTransform({a.along, 1})};
    DrawVertex b0{b.screen - nb, b.color, ApplyTextureTransform({b.along, 0})};
    DrawVertex b1{b.screen + nb, b.color, ApplyTextureTransform({b.along, 1})};
    // Two triangles that share the diagonal a0 to b1.
    item.vertices.insert(item.vertices.end(), {a0, b0, b1, a0, b1, a1});
  }
  // Nothing is added when no two neighbouring points are visible.
  if (!item.vertices.empty()) out.push_back(std::move(item));
}

}  // namespace eng
