#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiNode.h"

namespace eng {

// Routes the pointer (eng::Input) to the interface, once a frame before Update. The pointer
// goes to the topmost raycast-target graphic under it; the event goes to the nearest object,
// from that one up through its ancestors, with a handler for it, and there to every such
// handler (a button and a click cool-down on one object both hear the press). A press and
// release on the same object is a click; moving farther than the drag threshold hands the
// press to the nearest drag handler instead, and then no click follows.
// A frame with no pointer news (no movement, press or release) and no change to the hierarchy
// cannot change any of that, so it skips the walk over the canvases; what a resting pointer is
// over after a pure layout or flag change is found at its next movement.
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
  using Call = void (PointerHandler::*)(const PointerEventData&);

  bool NeedsWalk() const;
  static Hit Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint);
  static std::vector<Ref<Behaviour>> HandlersOn(GameObject* object, bool drag);
  static GameObject* FindHandler(GameObject* from, bool drag);
  // Calls every handler of the kind on `object`; handlers may destroy one another.
  void Send(const Ref<GameObject>& object, bool drag, Call call);

  void UpdateHover(GameObject* over);
  void Press(const Hit& hit);
  void Move();
  void Release(const Ref<GameObject>& over);

  static inline EventSystem* current_ = nullptr;
  Engine::HookId hook_ = 0;

  PointerEventData data_;
  Ref<GameObject> hovered_;
  Ref<GameObject> hoverHandler_;
  Ref<GameObject> pressHandler_;
  Ref<GameObject> dragHandler_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool walked_ = false;
  std::uint64_t walkedRevision_ = 0;  // the hierarchy the last walk saw
  float threshold_ = 10;  // screen pixels, for the current press
};

}  // namespace eng
