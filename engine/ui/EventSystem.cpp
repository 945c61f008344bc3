/*
 * Turns the pointer's state into calls on PointerHandler components. Each frame Process updates
 * position and delta and, when NeedsWalk finds a reason, raycasts the collected nodes and then
 * handles hover, press, movement and release in that order. FindHandler picks the object for an
 * event, and Send calls the handlers there. Press, hover and drag targets are held as Refs between
 * frames, because a handler may destroy objects.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"

namespace eng {

void EventSystem::OnEnable() {
  current_ = this;
  hook_ = Engine::Get().AddFrameHook(FramePhase::UiEvents, [this] {
    // Of several enabled event systems only the one enabled last routes the pointer.
    if (current_ == this) Process();
  });
}

void EventSystem::OnDisable() {
  Engine::Get().RemoveFrameHook(hook_);
  if (current_ == this) current_ = nullptr;
  pressed_ = dragging_ = false;
  // Forces a walk in the first frame after enabling again, even if the pointer rests.
  walked_ = false;
}

EventSystem::Hit EventSystem::Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint) {
  Hit top;
  for (const UiNode& node : nodes) {  // drawing order: the last hit is the one on top
    if (!node.blocksRaycasts) continue;
    for (Graphic* graphic : node.parts->graphics) {
      if (graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->IsHit(screenPoint, node)) {
        // The scale is kept so that Press can size the drag threshold for this canvas.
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

std::vector<Ref<Behaviour>> EventSystem::HandlersOn(GameObject* object, bool drag) {
  std::vector<Ref<Behaviour>> found;
  if (!object) return found;
  for (Behaviour* b : object->GetComponents<Behaviour>()) {
    auto* handler = dynamic_cast<PointerHandler*>(b);
    if (handler && b->isActiveAndEnabled() && (drag ? handler->HandlesDrag() : handler->HandlesPress())) found.push_back(b);
  }
  return found;
}

// Press and drag handlers are looked up separately, so a press can go to a button while a drag
// goes to an ancestor of it.
GameObject* EventSystem::FindHandler(GameObject* from, bool drag) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    if (!HandlersOn(t->gameObject(), drag).empty()) return t->gameObject();
  }
  return nullptr;
}

void EventSystem::Send(const Ref<GameObject>& object, bool drag, Call call) {
  for (const Ref<Behaviour>& ref : HandlersOn(object.get(), drag)) {
    // The list was made before the first call, so each entry is checked again: an earlier handler
    // may have destroyed or disabled it.
    if (auto* handler = dynamic_cast<PointerHandler*>(ref.get()); handler && ref->isActiveAndEnabled()) (handler->*call)(data_);
  }
}

void EventSystem::Process() {
  Vector2 position = Input::mousePosition();
  data_.delta = position - data_.position;
  data_.position = position;
  if (!NeedsWalk()) return;
  walked_ = true;
  // Noted before handlers run, so a change they make to the hierarchy brings another walk next
  // frame.
  walkedRevision_ = Engine::hierarchyRevision();
  Hit hit = Raycast(CanvasWalker::Collect(), RectLayout::InputToScreen(position));
  // Handlers may destroy objects, this one included, so nothing raw outlives a call.
  Ref<GameObject> over = hit.object;
  data_.pointerCurrentRaycast = over;
  UpdateHover(over.get());
  if (Input::GetMouseButtonDown()) Press({over.get(), hit.scale});
  if (pressed_ && data_.delta != Vector2{}) Move();
  if (pressed_ && !Input::GetMouseButton()) Release(over);
}

bool EventSystem::NeedsWalk() const {
  // The last case catches a press whose button is no longer held although no release was reported
  // this frame.
  bool pointerNews = data_.delta != Vector2{} || Input::GetMouseButtonDown() || Input::GetMouseButtonUp() ||
                     (pressed_ && !Input::GetMouseButton());
  return pointerNews || !walked_ || walkedRevision_ != Engine::hierarchyRevision();
}

void EventSystem::UpdateHover(GameObject* over) {
  GameObject* handler = FindHandler(over, false);
  hovered_ = over;
  // Handlers are compared, not the objects hit, so moving between two children of one button sends
  // neither exit nor enter.
  if (handler == hoverHandler_.get()) return;
  Ref<GameObject> old = hoverHandler_;
  hoverHandler_ = handler;
  Send(old, false, &PointerHandler::OnPointerExit);
  Send(hoverHandler_, false, &PointerHandler::OnPointerEnter);
}

void EventSystem::Press(const Hit& hit) {
  pressed_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  data_.pressPosition = data_.position;
  // With no delta, Process skips Move in the frame of the press.
  data_.delta = {};
  data_.dragging = false;
  // A threshold of 10 on a canvas at scale 1.5 becomes 15 screen pixels.
  threshold_ = static_cast<float>(pixelDragThreshold) * hit.scale;
  pressHandler_ = FindHandler(hit.object, false);
  dragHandler_ = FindHandler(hit.object, true);
  data_.pointerPress = pressHandler_;
  Send(pressHandler_, false, &PointerHandler::OnPointerDown);
}

void EventSystem::Move() {
  std::vector<Ref<Behaviour>> drags = HandlersOn(dragHandler_.get(), true);
  if (drags.empty()) return;
  if (!dragging_) {
    bool far = Vector2::Distance(data_.position, data_.pressPosition) >= threshold_;
    bool immediate = std::any_of(drags.begin(), drags.end(), [](const Ref<Behaviour>& b) {
      return dynamic_cast<PointerHandler*>(b.get())->DragsWithoutThreshold();
    });
    if (!far && !immediate) return;
    dragging_ = true;
    data_.dragging = true;
    eligibleForClick_ = false;
    Send(dragHandler_, true, &PointerHandler::OnBeginDrag);
    // The press now belongs to the drag: a button under the finger lets go, without a click.
    if (pressHandler_.get() != dragHandler_.get()) {
      Ref<GameObject> press = pressHandler_;
      // Cleared before the call, so Release will not send a second OnPointerUp. When one object
      // handles both, it keeps the press and hears OnPointerUp at release.
      pressHandler_ = nullptr;
      data_.pointerPress = nullptr;
      Send(press, false, &PointerHandler::OnPointerUp);
    }
  }
  Send(dragHandler_, true, &PointerHandler::OnDrag);
}

void EventSystem::Release(const Ref<GameObject>& over) {
  pressed_ = false;
  if (pressHandler_) {
    Send(pressHandler_, false, &PointerHandler::OnPointerUp);
    // pressHandler_ is tested again because OnPointerUp may have destroyed it. Pressing a button's
    // label and releasing over its icon still clicks, as both lead to the same handler.
    if (eligibleForClick_ && pressHandler_ && FindHandler(over.get(), false) == pressHandler_.get()) {
      Send(pressHandler_, false, &PointerHandler::OnPointerClick);
    }
  }
  if (dragging_) Send(dragHandler_, true, &PointerHandler::OnEndDrag);
  dragging_ = false;
  data_.dragging = false;
  pressHandler_ = nullptr;
  dragHandler_ = nullptr;
  data_.pointerPress = nullptr;
}

}  // namespace eng
