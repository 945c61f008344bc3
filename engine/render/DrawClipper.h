#pragma once
#include <span>
#include <vector>

#include "engine/render/RectF.h"
#include "engine/render/Vertex.h"

namespace eng {

// Keeps what reaches the renderer's rasteriser within reach of the output. Software scaling
// works in 16.16 fixed point and makes surfaces the size of a turned or tinted copy, so a
// drawing thousands of pixels across (or NaN, or infinite) must be cut to what can be seen.
class DrawClipper {
 public:
  // Coordinates up to this far from the origin are drawn as they come.
  static constexpr float kTameExtent = 4096;
  // The farthest coordinate ever handed to SDL: its integers and their sums hold it.
  static constexpr float kReach = 1 << 20;

  static bool IsFinite(const RectF& r);
  // Finite, with every edge within `extent` of the origin.
  static bool IsWithin(const RectF& r, float extent);
  static bool IsTame(const RectF& r) { return IsWithin(r, kTameExtent); }
  // Triangle list in, triangle list out, nothing outside `bounds`: triangles with a non-finite
  // corner are dropped, tame ones kept as they are, the rest cut to `bounds` with their colours
  // and texture coordinates carried along.
  static std::vector<Vertex> ClipTriangles(std::span<const Vertex> triangles, const RectF& bounds);
  // A texture drawing cut to what lies inside `visible`: pieces whose source rects are whole
  // texels, each drawn on the same mapping as the whole and reaching at most kTameExtent past
  // `visible`. Where one texel spans more than that it becomes a piece of its own, stretched
  // over its visible part only.
  struct Piece {
    RectF source;  // whole texels
    RectF dest;
  };
  static std::vector<Piece> Pieces(const RectF& dest, const RectF& source, const RectF& visible);

 private:
  struct Span {
    float source, sourceLength, dest, destLength;
  };
  // One axis of Pieces.
  static std::vector<Span> Spans(float dest, float destLength, float source, float sourceLength, float visibleFrom,
                                 float visibleTo);
  static std::vector<Vertex> ClipPolygon(std::vector<Vertex> polygon, const RectF& bounds);
};

}  // namespace eng
