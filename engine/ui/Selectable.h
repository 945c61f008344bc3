#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// Base of the widgets the pointer operates: interactable flag (and the canvas groups above),
// a state that follows the pointer, and a colour tint per state on the target graphic.
class Selectable : public Behaviour, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  enum class Transition { None, ColorTint };

  Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every enabled canvas group above it.
  bool IsInteractable() const;
  State currentState() const;

  bool HandlesPress() const override { return true; }
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  // Canvas groups change without telling anyone, so the look catches up every frame.
  void LateUpdate() override { ApplyTint(); }
  void ApplyTint();
  // The colour of a state, multiplier applied.
  Color StateColor(State state) const;
  // Shows the state; ColorTint tints the target graphic at once. Widgets with a look of their
  // own override it; it is called when the state changes (instant when enabled).
  virtual void DoStateTransition(State state, bool instant);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  std::optional<State> shown_;
  Ref<Graphic> shownOn_;
};

}  // namespace eng
