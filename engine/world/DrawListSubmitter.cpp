/*
 * Turns a draw list into IRenderer calls, in list order, so later items land on top. Clear items
 * become a full-output rectangle; the others have their vertices converted by ToOutput and go out
 * as triangles.
 */
#include "engine/world/DrawListSubmitter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/SpriteBank.h"

namespace eng {

DrawListSubmitter::DrawListSubmitter(IRenderer& renderer, SpriteBank& sprites)
    : DrawListSubmitter(renderer, [&sprites](const std::string& name) -> const Texture* {
        // The lambda holds the bank by reference, so the bank must outlive this submitter.
        return sprites.Get(name)->texture().get();
      }) {}

Vertex DrawListSubmitter::ToOutput(const DrawVertex& v) const {
  float screenW = static_cast<float>(std::max(1, Screen::width()));
  float screenH = static_cast<float>(std::max(1, Screen::height()));
  float sx = static_cast<float>(renderer_.outputWidth()) / screenW;
  float sy = static_cast<float>(renderer_.outputHeight()) / screenH;
  // Both y and v flip because the origin moves from bottom to top. With a window 1080 high and an
  // output 2160 high, y = 0 maps to (1080 - 0) * 2 = 2160, the bottom edge.
  return {{v.position.x * sx, (screenH - v.position.y) * sy}, v.color, {v.uv.x, 1.0f - v.uv.y}};
}

void DrawListSubmitter::Submit(const DrawList& list) {
  // Reused across items to save allocations, hence the clear() before each fill.
  std::vector<Vertex> vertices;
  for (const DrawItem& item : list) {
    if (item.kind == DrawItem::Kind::Clear) {
      // A clear replaces what lies below; the screen shows its colour whatever its alpha.
      Color clear = item.clearColor;
      clear.a = 1;
      renderer_.FillRect({0, 0, static_cast<float>(renderer_.outputWidth()), static_cast<float>(renderer_.outputHeight())},
                         clear);
      continue;
    }
    const Texture* texture = item.texture.empty() || !textures_ ? nullptr : textures_(item.texture);
    vertices.clear();
    vertices.reserve(item.vertices.size());
    for (const DrawVertex& v : item.vertices) vertices.push_back(ToOutput(v));
    renderer_.DrawTriangles(texture, vertices);
  }
}

}  // namespace eng
