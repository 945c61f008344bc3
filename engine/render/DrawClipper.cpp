/*
 * Cuts oversized drawings down before they are rasterised, along two separate paths. ClipTriangles
 * sorts triangles by their corners and sends the far-reaching ones through ClipPolygon, one bound
 * at a time. Pieces cuts a texture drawing by running Spans on each axis and combining the
 * results. Nothing is kept between calls.
 */
#include "engine/render/DrawClipper.h"

#include <cmath>
#include <functional>

namespace eng {

namespace {

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// NaN fails both comparisons and so is never tame.
bool Tame(Vector2 p) { return std::fabs(p.x) <= DrawClipper::kTameExtent && std::fabs(p.y) <= DrawClipper::kTameExtent; }

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vector2::Lerp(a.uv, b.uv, t)};
}

// One step of Sutherland-Hodgman: keeps the part of `polygon` where inside(position) >= 0,
// `inside` being linear along each edge.
std::vector<Vertex> KeepInside(const std::vector<Vertex>& polygon, const std::function<float(Vector2)>& inside) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    float da = inside(a.position), db = inside(b.position);
    // A corner exactly on the edge counts as inside.
    if (da >= 0) kept.push_back(a);
    // The signs differ here, so da - db is never 0. With da = 3 and db = -1 the new corner lies at
    // t = 3 / 4 of the way from a to b.
    if ((da >= 0) != (db >= 0)) kept.push_back(Between(a, b, da / (da - db)));
  }
  return kept;
}

}  // namespace

bool DrawClipper::IsFinite(const RectF& r) {
  // The far edges are tested as well, since finite floats can add up to infinity.
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) &&
         std::isfinite(r.right()) && std::isfinite(r.bottom());
}

bool DrawClipper::IsWithin(const RectF& r, float extent) {
  return IsFinite(r) && std::fabs(r.x) <= extent && std::fabs(r.y) <= extent && std::fabs(r.right()) <= extent &&
         std::fabs(r.bottom()) <= extent;
}

std::vector<Vertex> DrawClipper::ClipPolygon(std::vector<Vertex> polygon, const RectF& bounds) {
  polygon = KeepInside(polygon, [&](Vector2 p) { return p.x - bounds.x; });
  polygon = KeepInside(polygon, [&](Vector2 p) { return bounds.right() - p.x; });
  polygon = KeepInside(polygon, [&](Vector2 p) { return p.y - bounds.y; });
  polygon = KeepInside(polygon, [&](Vector2 p) { return bounds.bottom() - p.y; });
  // Rounding at far-off corners may land a hair outside; the rasteriser must not see it.
  for (Vertex& v : polygon) {
    v.position.x = std::clamp(v.position.x, bounds.x, bounds.right());
    v.position.y = std::clamp(v.position.y, bounds.y, bounds.bottom());
  }
  return polygon;
}

std::vector<Vertex> DrawClipper::ClipTriangles(std::span<const Vertex> triangles, const RectF& bounds) {
  std::vector<Vertex> out;
  // One or two vertices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::span<const Vertex> corners = triangles.subspan(i, 3);
    bool finite = true, tame = true;
    for (const Vertex& v : corners) {
      finite = finite && Finite(v.position) && Finite(v.uv);
      tame = tame && Tame(v.position);
    }
    // Dropped before any cutting, because a NaN or infinite corner would spoil the interpolated
    // ones.
    if (!finite) continue;
    if (tame) {
      out.insert(out.end(), corners.begin(), corners.end());
      continue;
    }
    std::vector<Vertex> polygon = ClipPolygon({corners.begin(), corners.end()}, bounds);
    // A clipped triangle is convex, so a fan from corner 0 covers it: five corners give (0,1,2),
    // (0,2,3) and (0,3,4). Fewer than three corners give nothing.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
      out.push_back(polygon[0]);
      out.push_back(polygon[k]);
      out.push_back(polygon[k + 1]);
    }
  }
  return out;
}

std::vector<DrawClipper::Span> DrawClipper::Spans(float dest, float destLength, float source, float sourceLength,
                                                  float visibleFrom, float visibleTo) {
  std::vector<Span> spans;
  float from = std::max(dest, visibleFrom), to = std::min(dest + destLength, visibleTo);
  // The negated tests also turn NaN away. Past this line both lengths are positive, so the scale
  // can be divided by.
  if (!(to > from) || !(sourceLength >= 1)) return spans;
  double scale = double(destLength) / sourceLength;  // pixels per texel
  // Rounded outwards to keep partly visible texels. Ten texels drawn over 0 to 100 and seen from
  // 25 to 47 have scale 10, first = floor(2.5) = 2 and last = ceil(4.7) = 5, giving 3 texels drawn
  // from 20 to 50.
  double first = std::max<double>(source, std::floor(source + (from - dest) / scale));
  double last = std::min<double>(source + sourceLength, std::ceil(source + (to - dest) / scale));
  auto at = [&](double texel) { return dest + (texel - source) * scale; };
  // Rounding outwards adds less than one texel per side, so this fails only when a single texel is
  // wider than kTameExtent. The loop below therefore runs over few texels: a view 1920 wide
  // touches at most two.
  if (at(first) >= from - kTameExtent && at(last) <= to + kTameExtent) {
    spans.push_back({float(first), float(last - first), float(at(first)), float(at(last) - at(first))});
    return spans;
  }
  for (double texel = first; texel < last; ++texel) {
    double left = std::max<double>(at(texel), from), right = std::min<double>(at(texel + 1), to);
    if (right > left) spans.push_back({float(texel), 1, float(left), float(right - left)});
  }
  return spans;
}

std::vector<DrawClipper::Piece> DrawClipper::Pieces(const RectF& dest, const RectF& source, const RectF& visible) {
  std::vector<Piece> pieces;
  // Each vertical span is paired with each horizontal one, so an axis with no visible span yields
  // no pieces.
  for (const Span& y : Spans(dest.y, dest.h, source.y, source.h, visible.y, visible.bottom()))
    for (const Span& x : Spans(dest.x, dest.w, source.x, source.w, visible.x, visible.right()))
      pieces.push_back({{x.source, y.source, x.sourceLength, y.sourceLength}, {x.dest, y.dest, x.destLength, y.destLength}});
  return pieces;
}

}  // namespace eng
