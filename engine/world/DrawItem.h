#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/world/DrawVertex.h"

namespace eng {

class Camera;
class Renderer;

// One entry of the frame's draw list, in screen space.
struct DrawItem {
  enum class Kind {
    Clear,      // fill the window with `clearColor` (a camera that clears)
    Quad,       // a sprite: two triangles
    Triangles,  // a mesh or a particle batch
    Line,       // a line strip, one quad per segment
  };

  Kind kind = Kind::Triangles;
  std::string texture;               // sprite name; empty draws flat colour
  std::vector<DrawVertex> vertices;  // triangle list, three per triangle
  Color clearColor = Color::black();
  const Camera* camera = nullptr;      // valid during the frame it was built in
  const Renderer* source = nullptr;    // null for Clear
  float viewDepth = 0.0f;              // of the source's position, in front of the camera
};

using DrawList = std::vector<DrawItem>;

}  // namespace eng
