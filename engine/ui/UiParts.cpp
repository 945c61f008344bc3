#include "engine/ui/UiParts.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace eng {

namespace {

// Entries of destroyed objects linger until this many are kept, then all start afresh.
constexpr std::size_t kMaxKept = 4096;

struct Kept {
  std::uint64_t version = 0;  // the object's componentsVersion when found
  std::shared_ptr<const UiParts> parts;
};

std::shared_ptr<const UiParts> Find(const GameObject& object) {
  auto parts = std::make_shared<UiParts>();
  parts->rect = object.rectTransform();
  parts->canvas = object.GetComponent<Canvas>();
  parts->groups = object.GetComponents<CanvasGroup>();
  parts->group = parts->groups.empty() ? nullptr : parts->groups.front();
  parts->mask = object.GetComponent<RectMask2D>();
  parts->grid = object.GetComponent<GridLayoutGroup>();
  parts->graphics = object.GetComponents<Graphic>();
  return parts;
}

}  // namespace

std::shared_ptr<const UiParts> UiParts::Of(const GameObject& object) {
  static std::unordered_map<const GameObject*, Kept> kept;
  // A version is never reused, so an entry left by a destroyed object at this address differs.
  auto at = kept.find(&object);
  if (at != kept.end() && at->second.version == object.componentsVersion()) return at->second.parts;
  if (at == kept.end() && kept.size() >= kMaxKept) kept.clear();
  Kept& entry = kept[&object];
  entry = {object.componentsVersion(), Find(object)};
  return entry.parts;
}

}  // namespace eng
