#pragma once
#include <vector>

#include "engine/math/Vector3.h"

// The two curve passes of the fishing line: an open Catmull-Rom spline through the control
// points, then a Bezier path through its samples whose drawing points are refined only where
// the curve bends, so a straight line stays a handful of vertices.
class LineCurve {
 public:
  static constexpr int kSlicesPerSegment = 10;
  static constexpr float kControlScale = 0.25f;

  // Samples every segment at `slices` steps; the last point is the last control point.
  static std::vector<eng::Vector3> CatmullRom(const std::vector<eng::Vector3>& points, int slices = kSlicesPerSegment);
  // Drawing points of the Bezier path through `points` (tangents scaled by `scale`).
  static std::vector<eng::Vector3> BezierPath(const std::vector<eng::Vector3>& points, float scale = kControlScale);

 private:
  static void Subdivide(const eng::Vector3 (&bezier)[4], float t0, float t1, int depth,
                        std::vector<eng::Vector3>& out);
};
