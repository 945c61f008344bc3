#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"

namespace eng {

void EventSystem::OnEnable() {
  current_ = this;
  hook_ = Engine::Get().AddFrameHook(FramePhase::UiEvents, [this] {
    if (current_ == this) Process();
  });
}

void EventSystem::OnDisable() {
  Engine::Get().RemoveFrameHook(hook_);
  if (current_ == this) current_ = nullptr;
  pressed_ = dragging_ = false;
}

EventSystem::Hit EventSystem::Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint) {
  Hit top;
  for (const UiNode& node : nodes) {  // drawing order: the last hit is the one on top
    if (!node.blocksRaycasts) continue;
    for (Graphic* graphic : node.object->GetComponents<Graphic>()) {
      if (graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->IsHit(screenPoint, node)) {
        top = {node.object, node.layout.scale.y};
        break;
      }
    }
  }
  return top;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
  return Raycast(CanvasWalker::Collect(), screenPoint).object;
}

Behaviour* EventSystem::FindHandler(GameObject* from, bool drag) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    for (Behaviour* b : t->gameObject()->GetComponents<Behaviour>()) {
      auto* handler = dynamic_cast<PointerHandler*>(b);
      if (handler && b->isActiveAndEnabled() && (drag ? handler->HandlesDrag() : handler->HandlesPress())) return b;
    }
  }
  return nullptr;
}

PointerHandler* EventSystem::AsHandler(const Ref<Behaviour>& ref) { return dynamic_cast<PointerHandler*>(ref.get()); }

void EventSystem::Process() {
  Vector2 position = Input::mousePosition();
  data_.delta = position - data_.position;
  data_.position = position;
  Hit hit = Raycast(CanvasWalker::Collect(), RectLayout::InputToScreen(position));
  // Handlers may destroy objects, this one included, so nothing raw outlives a call.
  Ref<GameObject> over = hit.object;
  data_.pointerCurrentRaycast = over;
  UpdateHover(over.get());
  if (Input::GetMouseButtonDown()) Press({over.get(), hit.scale});
  if (pressed_ && data_.delta != Vector2{}) Move();
  if (pressed_ && !Input::GetMouseButton()) Release(over);
}

void EventSystem::UpdateHover(GameObject* over) {
  Behaviour* handler = FindHandler(over, false);
  hovered_ = over;
  if (handler == hoverHandler_.get()) return;
  if (PointerHandler* old = AsHandler(hoverHandler_)) old->OnPointerExit(data_);
  hoverHandler_ = handler;
  if (PointerHandler* now = AsHandler(hoverHandler_)) now->OnPointerEnter(data_);
}

void EventSystem::Press(const Hit& hit) {
  pressed_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  data_.pressPosition = data_.position;
  data_.delta = {};
  data_.dragging = false;
  threshold_ = static_cast<float>(pixelDragThreshold) * hit.scale;
  pressHandler_ = FindHandler(hit.object, false);
  dragHandler_ = FindHandler(hit.object, true);
  data_.pointerPress = pressHandler_ ? pressHandler_->gameObject() : nullptr;
  if (PointerHandler* handler = AsHandler(pressHandler_)) handler->OnPointerDown(data_);
}

void EventSystem::Move() {
  PointerHandler* drag = AsHandler(dragHandler_);
  if (!drag) return;
  if (!dragging_) {
    bool far = Vector2::Distance(data_.position, data_.pressPosition) >= threshold_;
    if (!far && !drag->DragsWithoutThreshold()) return;
    dragging_ = true;
    data_.dragging = true;
    eligibleForClick_ = false;
    drag->OnBeginDrag(data_);
    // The press now belongs to the drag: a button under the finger lets go, without a click.
    if (pressHandler_.get() != dragHandler_.get()) {
      if (PointerHandler* press = AsHandler(pressHandler_)) press->OnPointerUp(data_);
      pressHandler_ = nullptr;
      data_.pointerPress = nullptr;
    }
  }
  if (PointerHandler* still = AsHandler(dragHandler_)) still->OnDrag(data_);
}

void EventSystem::Release(const Ref<GameObject>& over) {
  pressed_ = false;
  if (PointerHandler* press = AsHandler(pressHandler_)) {
    press->OnPointerUp(data_);
    if (eligibleForClick_ && FindHandler(over.get(), false) == pressHandler_.get()) {
      if (PointerHandler* again = AsHandler(pressHandler_)) again->OnPointerClick(data_);
    }
  }
  if (dragging_) {
    if (PointerHandler* drag = AsHandler(dragHandler_)) drag->OnEndDrag(data_);
  }
  dragging_ = false;
  data_.dragging = false;
  pressHandler_ = nullptr;
  dragHandler_ = nullptr;
  data_.pointerPress = nullptr;
}

}  // namespace eng
