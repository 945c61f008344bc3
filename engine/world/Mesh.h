#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// Triangles in 3-D with optional per-vertex texture coordinates and colours.
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;       // empty, or one per vertex
  std::vector<Color> colors;     // empty, or one per vertex
  std::vector<int> triangles;    // three vertex indices per triangle

  // Centred on the origin in the x-y plane.
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  static std::shared_ptr<Mesh> Circle(float radius = 0.5f, int segments = 32);
  // Empty when the mesh can be drawn; otherwise what is wrong with it.
  std::string Validate() const;
};

}  // namespace eng
