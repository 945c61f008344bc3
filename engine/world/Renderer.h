#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/world/DrawContext.h"
#include "engine/world/DrawItem.h"
#include "engine/world/Material.h"

namespace eng {

// Base of everything drawn in the world: a material, a sorting layer and order, and the step
// that turns it into screen-space draw items for a camera.
class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;  // within the sorting layer, higher draws later (on top)

  // The material as assigned, possibly shared with other renderers; may be null.
  std::shared_ptr<Material> sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy, made on first use from the shared one (or a default material),
  // so changes to it stay on this renderer.
  std::shared_ptr<Material> material();
  int renderQueue() const;

  // The world box around what it draws; none when it draws nothing or its size depends on the camera.
  virtual std::optional<Bounds> bounds() const { return std::nullopt; }

  // Appends what this renderer shows through the context's camera.
  virtual void AppendDrawItems(const DrawContext& context, DrawList& out) const = 0;

  // Renderers alive, in creation order.
  static const std::vector<Renderer*>& All();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Texture and tint the material gives: main texture and colour, or none and white.
  std::string MaterialTexture() const;
  Color MaterialColor() const;
  Vector2 ApplyTextureTransform(Vector2 uv) const;
  DrawItem MakeItem(const DrawContext& context, DrawItem::Kind kind, std::string texture) const;

 private:
  std::shared_ptr<Material> material_;
  bool ownsInstance_ = false;
};

}  // namespace eng
