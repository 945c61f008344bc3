/*
 * Turns a few control points into the points of a smooth line, in two passes that can be used
 * separately. CatmullRom samples at even steps, while BezierPath puts a cubic between neighbouring
 * points and lets Subdivide add points where it bends. Neither keeps state, and input too short
 * for a curve comes back unchanged.
 */
#include "fishing/LineCurve.h"

#include <algorithm>

namespace {

using eng::Vector3;

// Below this deviation from the chord (world units) a stretch of curve is drawn straight.
constexpr float kFlatness = 0.0005f;
// Limits a segment to 1 + 2 + 4 + 8 + 16 = 31 added points.
constexpr int kMaxDepth = 5;

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vector3 CatmullRomPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vector3 BezierPoint(const Vector3 (&b)[4], float t) {
  const float u = 1.0f - t;
  return b[0] * (u * u * u) + b[1] * (3 * u * u * t) + b[2] * (3 * u * t * t) + b[3] * (t * t * t);
}

float DistanceToChord(Vector3 point, Vector3 a, Vector3 b) {
  const Vector3 chord = b - a;
  const float lengthSq = Vector3::Dot(chord, chord);
  // A chord without length would divide by zero.
  if (lengthSq <= 0) return Vector3::Distance(point, a);
  const float t = std::clamp(Vector3::Dot(point - a, chord) / lengthSq, 0.0f, 1.0f);
  return Vector3::Distance(point, a + chord * t);
}

}  // namespace

std::vector<Vector3> LineCurve::CatmullRom(const std::vector<Vector3>& points, int slices) {
  if (points.size() < 2 || slices < 1) return points;
  std::vector<Vector3> samples;
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    // The open ends repeat their end point.
    const Vector3 p0 = points[i == 0 ? 0 : i - 1];
    const Vector3 p3 = points[std::min(i + 2, last)];
    // The step stops short of t = 1, because that point opens the next segment. Four points at 10
    // slices give 3 * 10 + 1 = 31 samples.
    for (int s = 0; s < slices; ++s) {
      samples.push_back(CatmullRomPoint(p0, points[i], points[i + 1], p3, static_cast<float>(s) / slices));
    }
  }
  samples.push_back(points[last]);
  return samples;
}

std::vector<Vector3> LineCurve::BezierPath(const std::vector<Vector3>& points, float scale) {
  if (points.size() < 3) return points;
  const std::size_t last = points.size() - 1;
  // Both segments meeting at a point use the same tangent, so they join without a kink.
  auto tangent = [&](std::size_t i) {
    const Vector3 before = points[i == 0 ? 0 : i - 1];
    const Vector3 after = points[std::min(i + 1, last)];
    return (after - before) * scale;
  };
  std::vector<Vector3> out{points[0]};
  for (std::size_t i = 0; i < last; ++i) {
    const Vector3 bezier[4] = {points[i], points[i] + tangent(i), points[i + 1] - tangent(i + 1), points[i + 1]};
    Subdivide(bezier, 0.0f, 1.0f, 0, out);
    out.push_back(points[i + 1]);
  }
  return out;
}

void LineCurve::Subdivide(const Vector3 (&bezier)[4], float t0, float t1, int depth, std::vector<Vector3>& out) {
  const float mid = (t0 + t1) * 0.5f;
  const Vector3 midPoint = BezierPoint(bezier, mid);
  if (depth >= kMaxDepth ||
      DistanceToChord(midPoint, BezierPoint(bezier, t0), BezierPoint(bezier, t1)) < kFlatness) {
    return;
  }
  // Left half, midpoint, right half keeps the points in curve order. The end points are added by
  // BezierPath.
  Subdivide(bezier, t0, mid, depth + 1, out);
  out.push_back(midPoint);
  Subdivide(bezier, mid, t1, depth + 1, out);
}
