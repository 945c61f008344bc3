/*
 * Turns a mesh into one item of screen-space triangles per camera. The mesh is validated on each
 * draw, since its public lists can change at any time, and the loop after that indexes them
 * unchecked. Corners go through the transform, then the context's projection.
 */
#include "engine/world/MeshRenderer.h"

#include <array>

#include "engine/core/GameObject.h"

namespace eng {

// Boxes the transformed vertices, including those no triangle uses.
std::optional<Bounds> MeshRenderer::bounds() const {
  if (!mesh || mesh->vertices.empty()) return std::nullopt;
  std::vector<Vector3> world;
  world.reserve(mesh->vertices.size());
  for (const Vector3& v : mesh->vertices) world.push_back(transform()->TransformPoint(v));
  return Bounds::Around(world);
}

void MeshRenderer::AppendDrawItems(const DrawContext& context, DrawList& out) const {
  if (!mesh || mesh->triangles.empty()) return;
  if (std::string problem = mesh->Validate(); !problem.empty()) {
    // The problem text is the key, so each different problem is logged once per renderer.
    invalidMesh_.Error(problem, "Mesh on '" + gameObject()->name() + "' is not drawn: " + problem);
    return;
  }
  Color tint = MaterialColor();
  DrawItem item = MakeItem(context, DrawItem::Kind::Triangles, MaterialTexture());
  for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
    std::array<DrawVertex, 3> corner;
    bool visible = true;
    for (std::size_t k = 0; k < 3 && visible; ++k) {
      auto index = static_cast<std::size_t>(mesh->triangles[t + k]);
      auto screen = context.Project(transform()->TransformPoint(mesh->vertices[index]));
      // A triangle with a corner that does not project is dropped whole rather than clipped; the
      // others are still drawn.
      visible = screen.has_value();
      if (!visible) break;
      Color vertexColor = mesh->colors.empty() ? Color::white() : mesh->colors[index];
      Vector2 uv = mesh->uv.empty() ? Vector2{} : mesh->uv[index];
      corner[k] = {Vector2(screen->x, screen->y), vertexColor * tint, ApplyTextureTransform(uv)};
    }
    if (visible) item.vertices.insert(item.vertices.end(), corner.begin(), corner.end());
  }
  if (!item.vertices.empty()) out.push_back(std::move(item));
}

}  // namespace eng
