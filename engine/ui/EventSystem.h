#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiNode.h"

namespace eng {

// Routes the pointer (eng::Input) to the interface, once a frame before Update. The pointer
// goes to the topmost raycast-target graphic under it; handlers are looked for on that object
// and then its ancestors. A press and release on the same handler is a click; moving farther
// than the drag threshold hands the press to the nearest drag handler instead, and then no
// click follows.
class EventSystem : public Behaviour {
 public:
  static EventSystem* current() { return current_; }

  // Pixels at the reference resolution; the canvas scale under the press scales it.
  int pixelDragThreshold = 10;

  // The topmost raycast target under a screen point (pixels, y down), or null.
  GameObject* RaycastTop(Vector2 screenPoint) const;
  bool IsPointerOverGameObject() const { return static_cast<bool>(hovered_); }
  bool isDragging() const { return dragging_; }

  // One frame of routing; the UiEvents frame hook calls it.
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Hit {
    GameObject* object = nullptr;
    float scale = 1;
  };
  static Hit Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint);
  static Behaviour* FindHandler(GameObject* from, bool drag);
  static PointerHandler* AsHandler(const Ref<Behaviour>& ref);

  void UpdateHover(GameObject* over);
  void Press(const Hit& hit);
  void Move();
  void Release(const Ref<GameObject>& over);

  static inline EventSystem* current_ = nullptr;
  Engine::HookId hook_ = 0;

  PointerEventData data_;
  Ref<GameObject> hovered_;
  Ref<Behaviour> hoverHandler_;
  Ref<Behaviour> pressHandler_;
  Ref<Behaviour> dragHandler_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  float threshold_ = 10;  // screen pixels, for the current press
};

}  // namespace eng
