#pragma once
#include <memory>

#include "engine/world/LogOnce.h"
#include "engine/world/Mesh.h"
#include "engine/world/Renderer.h"

namespace eng {

// Draws a mesh through its transform, textured and tinted by the material.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  std::optional<Bounds> bounds() const override;
  void AppendDrawItems(const DrawContext& context, DrawList& out) const override;

 private:
  mutable LogOnce invalidMesh_;
};

}  // namespace eng
