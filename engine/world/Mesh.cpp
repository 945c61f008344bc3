/*
 * Builds ready-made flat meshes and checks that the lists of a mesh agree with each other.
 */
#include "engine/world/Mesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  auto mesh = std::make_shared<Mesh>();
  float w = width * 0.5f, h = height * 0.5f;
  mesh->vertices = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Circle(float radius, int segments) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than three segments cannot enclose an area, so 0 or a negative count gives a triangle.
  segments = std::max(segments, 3);
  mesh->vertices.push_back({0, 0, 0});
  mesh->uv.push_back({0.5f, 0.5f});
  constexpr float kTwoPi = 6.28318530718f;
  for (int i = 0; i < segments; ++i) {
    float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    float c = std::cos(angle), s = std::sin(angle);
    mesh->vertices.push_back({c * radius, s * radius, 0});
    mesh->uv.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  // A fan around vertex 0, with the rim at 1 to segments. The modulo closes it: with 4 segments
  // the last triangle is 0, 4, 1.
  for (int i = 0; i < segments; ++i) {
    mesh->triangles.insert(mesh->triangles.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  return mesh;
}

std::string Mesh::Validate() const {
  if (triangles.size() % 3 != 0) return "the triangle list is not a multiple of three";
  // Drawing reads uv and colours with the vertex's own index, so a shorter non-empty list would be
  // read past its end.
  if (!uv.empty() && uv.size() != vertices.size()) return "uv count differs from the vertex count";
  if (!colors.empty() && colors.size() != vertices.size()) return "colour count differs from the vertex count";
  for (int index : triangles)
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
      return "triangle index " + std::to_string(index) + " is out of range";
  return {};
}

}  // namespace eng
