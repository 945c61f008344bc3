/*
 * Null-tolerant helpers: each resolves its engine reference first and does nothing, or answers
 * false in the tests, when the reference is empty.
 */
#pragma once
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Showing, testing and binding the lobby page's parts, any of which a template may leave out.
namespace ReadyViewParts {

inline void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* go = object.get()) go->SetActive(shown);
}

// Switches the component's whole game object, so whatever else sits on that object goes with it.
template <class C>
void SetShown(const eng::Ref<C>& component, bool shown) {
  if (C* c = component.get()) c->gameObject()->SetActive(shown);
}

// Reads the object's own switch, so it can be true under a hidden parent.
inline bool IsShown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

template <class C>
bool IsShown(const eng::Ref<C>& component) {
  return component && component->gameObject()->activeSelf();
}

inline void OnClick(const eng::Ref<eng::Button>& button, std::function<void()> action) {
  if (eng::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

inline void OnClick(const eng::Ref<eng::GameObject>& object, std::function<void()> action) {
  // An object without a Button component is skipped too.
  if (eng::Button* b = object ? object->GetComponent<eng::Button>() : nullptr) b->onClick.AddListener(std::move(action));
}

}  // namespace ReadyViewParts
