#include "engine/ui/UiParts.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace eng {

namespace {

struct Found {
  std::uint64_t revision = 0;
  std::unordered_map<const GameObject*, std::shared_ptr<const UiParts>> parts;
};

std::shared_ptr<const UiParts> Find(const GameObject& object) {
  auto parts = std::make_shared<UiParts>();
  parts->rect = object.rectTransform();
  parts->canvas = object.GetComponent<Canvas>();
  parts->group = object.GetComponent<CanvasGroup>();
  parts->mask = object.GetComponent<RectMask2D>();
  parts->grid = object.GetComponent<GridLayoutGroup>();
  parts->graphics = object.GetComponents<Graphic>();
  return parts;
}

}  // namespace

std::shared_ptr<const UiParts> UiParts::Of(const GameObject& object) {
  static Found found;
  if (found.revision != Engine::componentRevision()) {
    found.parts.clear();  // objects may be gone and addresses reused
    found.revision = Engine::componentRevision();
  }
  auto [at, made] = found.parts.try_emplace(&object);
  if (made) at->second = Find(object);
  return at->second;
}

}  // namespace eng
