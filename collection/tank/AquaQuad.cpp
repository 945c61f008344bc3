/*
 * Creates a named child object, places it and gives it a single sprite renderer with the look
 * passed in.
 */
#include "collection/tank/AquaQuad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

eng::SpriteRenderer* AquaQuad::Add(eng::Transform* parent, const std::string& name, const char* sprite,
                                   eng::Vector2 size, eng::Color colour, eng::Vector3 at, int order) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  // `at` is relative to the parent, so the sprite moves along with it.
  go->transform()->SetLocalPosition(at);
  auto* quad = go->AddComponent<eng::SpriteRenderer>();
  quad->sprite = sprite;
  quad->size = size;
  quad->color = colour;
  quad->sortingOrder = order;
  return quad;
}
