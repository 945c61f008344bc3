/*
 * Keeps two pointer flags and derives the visible state from them and from interactability, rather
 * than storing the state itself. Every pointer event, enable, disable and late update ends in
 * ApplyTint, which calls DoStateTransition only if the state or the target graphic differs from
 * what was last shown. Derived widgets change their look by overriding that last step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParts.h"

namespace eng {

void Selectable::Awake() {
  // A graphic assigned beforehand is kept.
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Every button asks this each frame: the groups come from the kept parts, not a cast per component.
  for (const Transform* t = transform(); t; t = t->parent()) {
    // The walk starts at this object, so a group on the widget itself counts too, and one blocking
    // group at any level is enough.
    for (CanvasGroup* group : UiParts::Of(*t->gameObject())->groups) {
      if (group->enabled() && !group->interactable) return false;
    }
  }
  return true;
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // A press dragged off the widget shows Normal, and returns to Pressed if the pointer comes back
  // before release.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pointerDown_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  // The flags are cleared first so that the tint applied next is not a leftover Pressed or
  // Highlighted, and no press survives into the next enable.
  pointerDown_ = pointerInside_ = false;
  ApplyTint();
  shown_.reset();  // enabling again shows its state at once
}

void Selectable::ApplyTint() {
  State state = currentState();
  // A target graphic set after the state was shown has not been shown it yet.
  bool newTarget = targetGraphic.get() != shownOn_.get();
  if (shown_ == state && !newTarget) return;
  bool instant = !shown_.has_value() || newTarget;
  shown_ = state;
  shownOn_ = targetGraphic;
  DoStateTransition(state, instant);
}

Color Selectable::StateColor(State state) const {
  Color c = colors.normalColor;
  switch (state) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  float m = colors.colorMultiplier;
  return c * Color{m, m, m, m};
}

void Selectable::DoStateTransition(State state, bool /*instant*/) {
  Graphic* graphic = targetGraphic.get();
  if (!graphic || transition != Transition::ColorTint) return;
  graphic->SetTint(StateColor(state));
}

}  // namespace eng
