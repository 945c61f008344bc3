#pragma once
#include <functional>
#include <string>

#include "engine/render/IRenderer.h"
#include "engine/world/DrawItem.h"

namespace eng {

class SpriteBank;

// Sends a draw list to an IRenderer: window pixels (bottom-left origin) become output pixels
// (top-left origin, scaled to the output size), and sprite names become textures.
class DrawListSubmitter {
 public:
  // The texture for a sprite name; null draws the item in flat colour.
  using TextureLookup = std::function<const Texture*(const std::string& spriteName)>;

  DrawListSubmitter(IRenderer& renderer, TextureLookup textures)
      : renderer_(renderer), textures_(std::move(textures)) {}
  // Textures from the sprite bank (which stands in a checker for unknown names).
  DrawListSubmitter(IRenderer& renderer, SpriteBank& sprites);

  void Submit(const DrawList& list);

 private:
  Vertex ToOutput(const DrawVertex& v) const;

  IRenderer& renderer_;
  TextureLookup textures_;
};

}  // namespace eng
