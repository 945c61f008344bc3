/*
 * Draws sprite shapes on the CPU from signed distances: negative inside a shape, 0 on its edge,
 * positive outside, in pixels. Draw samples Distance at the centre of each pixel, turns it into
 * coverage for smooth edges, and mixes fill and outline from the same value. A label is composited
 * last, over the finished shape. Distance picks the formula for the shape, and the polygon shapes
 * share one routine fed with their corner points.
 */
#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/TextRenderer.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Measures to a box shrunk by the radius, then takes the radius off, which rounds the corners. For
// a 100x40 box with radius 10, the outer corner (100, 0) lies (10, 10) from the inner box, so it
// is 14.1 - 10 = 4.1 outside. The radius is capped at half the shorter side.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  Vector2 q{std::fabs(p.x - centre.x) - (half.x - radius), std::fabs(p.y - centre.y) - (half.y - radius)};
  Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Close to the true distance near the edge, which is all anti-aliasing needs.
float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
  Vector2 d{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
  return (Length(d) - 1.0f) * std::min(radii.x, radii.y);
}

// Finds the squared distance to the nearest edge and takes the root once at the end. Needs at
// least one vertex, and neighbouring vertices must differ, as each edge's squared length is a
// divisor. The winding direction does not matter.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
  float best = Dot(p - v[0], p - v[0]);
  float sign = 1;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Vector2 e = v[j] - v[i], w = p - v[i];
    Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
    best = std::min(best, Dot(b, b));
    // Flips the sign for each edge crossed by a horizontal ray from p, so an odd number of
    // crossings means inside. The height tests are half-open, so a corner level with p is not
    // counted twice.
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(best);
}

// Maps unit-square points (0..1, pointing up or swimming right) onto the sprite for its facing.
Vector2 Oriented(Vector2 unit, SpriteFacing facing, float w, float h) {
  switch (facing) {
    case SpriteFacing::Up: break;
    case SpriteFacing::Down: unit = {unit.x, 1 - unit.y}; break;
    // Swapping the axes moves the tip (0.5, 0) to (0, 0.5), the middle of the left side; Right
    // mirrors that to (1, 0.5).
    case SpriteFacing::Left: unit = {unit.y, unit.x}; break;
    case SpriteFacing::Right: unit = {1 - unit.y, unit.x}; break;
  }
  return {unit.x * w, unit.y * h};
}

std::vector<Vector2> Triangle(const SpriteDescription& d, float inset) {
  float w = d.width - 2 * inset, h = d.height - 2 * inset;
  std::vector<Vector2> v;
  for (Vector2 unit : {Vector2{0.5f, 0}, Vector2{1, 1}, Vector2{0, 1}})
    v.push_back(Oriented(unit, d.facing, w, h) + Vector2{inset, inset});
  return v;
}

std::vector<Vector2> Star(const SpriteDescription& d, Vector2 centre, Vector2 radii) {
  std::vector<Vector2> v;
  for (int i = 0; i < d.points * 2; ++i) {
    // Starts at the top, since y grows down, and alternates outer and inner corners: 5 points give
    // 10 vertices, 36 degrees apart.
    float angle = -kPi / 2 + i * kPi / d.points;
    float r = i % 2 == 0 ? 1.0f : d.innerRatio;
    v.push_back({centre.x + std::cos(angle) * radii.x * r, centre.y + std::sin(angle) * radii.y * r});
  }
  return v;
}

// Body ellipse plus a forked tail, swimming right; mirrored when it faces left.
float Fish(const SpriteDescription& d, Vector2 p, float inset) {
  float w = d.width - 2 * inset, h = d.height - 2 * inset;
  Vector2 q = p - Vector2{inset, inset};
  bool left = d.facing == SpriteFacing::Left;
  if (!left) q.x = w - q.x;  // shapes below are drawn facing left
  float body = Ellipse(q, {w * 0.40f, h * 0.5f}, {w * 0.38f, h * 0.42f});
  std::vector<Vector2> tail{{w * 0.68f, h * 0.5f}, {w, h * 0.08f}, {w * 0.92f, h * 0.5f}, {w, h * 0.92f}};
  // The smaller distance joins the two shapes. The body reaches 0.78 of the width and the tail
  // starts at 0.68, so they overlap without a gap.
  return std::min(body, Polygon(q, tail));
}

float EyeDistance(const SpriteDescription& d, Vector2 p) {
  float x = d.facing == SpriteFacing::Left ? d.width * 0.2f : d.width * 0.8f;
  // At least one pixel, so the eye does not vanish on small sprites. It is placed in sprite
  // coordinates, without the mirroring used in Fish.
  float r = std::max(1.0f, std::min(d.width, d.height) * 0.06f);
  return Length(p - Vector2{x, d.height * 0.42f}) - r;
}

Color FillAt(const SpriteDescription& d, float x, float y) {
  switch (d.gradient) {
    case SpriteDescription::Gradient::Vertical:
      return Color::Lerp(d.fill, d.fillTo, std::clamp(y / d.height, 0.0f, 1.0f));
    case SpriteDescription::Gradient::Horizontal:
      return Color::Lerp(d.fill, d.fillTo, std::clamp(x / d.width, 0.0f, 1.0f));
    case SpriteDescription::Gradient::None: break;
  }
  return d.fill;
}

void DrawLabel(PixelBuffer& target, const SpriteDescription& d, TextRenderer& labels) {
  TextStyle style;
  style.pixelSize = d.labelSize > 0 ? d.labelSize : std::max(1, d.height / 2);
  style.color = d.labelColor;
  style.alignment = TextAnchor::MiddleCenter;
  // Tags in a label are drawn as literal text.
  style.richText = false;
  PixelBuffer text = labels.Rasterize(d.label, style);
  Color alpha{1, 1, 1, d.labelColor.a};
  // A label larger than the sprite gets a negative offset, and Composite trims it evenly: 70
  // pixels of text on 50 start at -10.
  target.Composite(text, (target.width() - text.width()) / 2, (target.height() - text.height()) / 2, alpha);
}

}  // namespace

float ShapeRasterizer::Distance(const SpriteDescription& d, float x, float y) {
  const float inset = 0;  // straight edges on the border stay fully covered
  Vector2 p{x, y};
  Vector2 centre{d.width * 0.5f, d.height * 0.5f};
  Vector2 half{d.width * 0.5f - inset, d.height * 0.5f - inset};
  switch (d.shape) {
    case SpriteShape::Rect: return RoundedBox(p, centre, half, 0);
    case SpriteShape::RoundedRect:
      // A negative radius asks for the default, a quarter of the shorter side: 10 for an 80x40
      // sprite. A radius of 0 gives square corners.
      return RoundedBox(p, centre, half, d.radius >= 0 ? d.radius : std::min(half.x, half.y) * 0.5f);
    case SpriteShape::Capsule: return RoundedBox(p, centre, half, std::min(half.x, half.y));
    case SpriteShape::Circle: return Length(p - centre) - std::min(half.x, half.y);
    case SpriteShape::Ellipse: return Ellipse(p, centre, half);
    case SpriteShape::Triangle: return Polygon(p, Triangle(d, inset));
    case SpriteShape::Diamond:
      return Polygon(p,
                     {{centre.x, inset}, {d.width - inset, centre.y}, {centre.x, d.height - inset}, {inset, centre.y}});
    case SpriteShape::Star: return Polygon(p, Star(d, centre, half));
    case SpriteShape::Fish: return Fish(d, p, inset);
  }
  // A distance of 1 has no coverage, so an unknown shape draws nothing.
  return 1;
}

PixelBuffer ShapeRasterizer::Draw(const SpriteDescription& d, TextRenderer* labels) {
  PixelBuffer out(d.width, d.height);
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float dist = Distance(d, px, py);
      // Coverage falls from 1 to 0 over one pixel across the edge: distance -0.5 gives 1, 0 gives
      // 0.5, and 0.5 gives 0.
      float shape = std::clamp(0.5f - dist, 0.0f, 1.0f);
      if (shape <= 0) continue;
      // The coverage of the same shape shrunk by the outline. With an outline of 2, distance -1
      // gives 0 (pure outline), -2 gives 0.5 and -3 gives 1 (pure fill).
      float inner = d.outlineWidth > 0 ? std::clamp(0.5f - (dist + d.outlineWidth), 0.0f, 1.0f) : shape;
      if (d.shape == SpriteShape::Fish)
        inner = std::min(inner, std::clamp(0.5f + EyeDistance(d, {px, py}), 0.0f, 1.0f));
      Color fill = FillAt(d, px, py);
      Color edge = d.shape == SpriteShape::Fish && d.outlineWidth <= 0 ? Color{0, 0, 0, fill.a} : d.outline;
      // The ratio is the fill's share of the covered part, so a soft edge without an outline keeps
      // the pure fill colour and only its alpha drops. Pixels with no coverage were skipped above,
      // which rules out dividing by 0.
      Color c = Color::Lerp(edge, fill, inner / shape);
      c.a *= shape;
      out.Set(x, y, PixelBuffer::ToRgba(c));
    }
  }
  if (labels && !d.label.empty()) DrawLabel(out, d, *labels);
  return out;
}

// Alternates magenta and black squares, starting with magenta at the top left. The cell must not
// be 0, as it is a divisor.
PixelBuffer ShapeRasterizer::Checker(int size, int cell) {
  PixelBuffer out(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      out.Set(x, y, ((x / cell + y / cell) % 2 == 0) ? Rgba{255, 0, 255, 255} : Rgba{0, 0, 0, 255});
  return out;
}

}  // namespace eng
