/*
 * Keeps the list of live renderers and gives derived classes their material values and a prepared
 * draw item. Awake adds a renderer to the list and OnDestroy removes it, so an override of either
 * has to call the base version.
 */
#include "engine/world/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
}  // namespace

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::Awake() { Registry().push_back(this); }

void Renderer::OnDestroy() { std::erase(Registry(), this); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // A newly assigned material counts as shared, so the next material() call copies it again.
  ownsInstance_ = false;
}

std::shared_ptr<Material> Renderer::material() {
  if (ownsInstance_) return material_;
  auto instance = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
  instance->name = (material_ ? material_->name : std::string("Default")) + " (Instance)";
  // The copy replaces the shared pointer here, so sharedMaterial() returns the instance from now
  // on.
  material_ = std::move(instance);
  ownsInstance_ = true;
  return material_;
}

int Renderer::renderQueue() const { return material_ ? material_->renderQueue() : Shader::kTransparentQueue; }

std::string Renderer::MaterialTexture() const { return material_ ? material_->mainTexture() : std::string{}; }

Color Renderer::MaterialColor() const { return material_ ? material_->color() : Color::white(); }

Vector2 Renderer::ApplyTextureTransform(Vector2 uv) const {
  if (!material_) return uv;
  // With scale 2 and offset 0.5, a coordinate of 1 becomes 2.5.
  return Vector2::Scale(uv, material_->mainTextureScale) + material_->mainTextureOffset;
}

DrawItem Renderer::MakeItem(const DrawContext& context, DrawItem::Kind kind, std::string texture) const {
  DrawItem item;
  item.kind = kind;
  item.texture = std::move(texture);
  item.camera = &context.camera();
  item.source = this;
  // One depth, taken at the transform's position, stands for the whole item.
  item.viewDepth = context.ViewDepthOf(transform()->position());
  return item;
}

}  // namespace eng
