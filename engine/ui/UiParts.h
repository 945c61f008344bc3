#pragma once
#include <memory>
#include <vector>

namespace eng {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class GridLayoutGroup;
class RectMask2D;
class RectTransform;

// The interface components of one object, as the walk over the canvases and the event system
// need them every frame. Finding them takes a dynamic_cast per component, so they are found once
// and kept while the object's componentsVersion stays; their enabled flags and fields are read
// live.
struct UiParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;         // the first, which the walk reads
  std::vector<CanvasGroup*> groups;     // all of them, for the interactable test
  RectMask2D* mask = nullptr;
  GridLayoutGroup* grid = nullptr;
  std::vector<Graphic*> graphics;

  // Shared, so a walk holding them stays safe when a change mid-frame starts a fresh set.
  static std::shared_ptr<const UiParts> Of(const GameObject& object);
};

}  // namespace eng
