#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

namespace BaseFrame {

// Small helpers over engine types and collections.
class EngineExtension {
 public:
  // Calls the action when it is set.
  template <class Action, class... Args>
  static void CallSafe(const Action& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
  }

  template <class Disposable>
  static void DisposeSafe(const Disposable& disposable) {
    if (disposable) disposable->Dispose();
  }

  static void StopRoutineSafe(const eng::Coroutine& routine, eng::Behaviour* owner) {
    if (routine && owner) owner->StopRoutine(routine);
  }

  static std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f); }

  // "#RRGGBB"; alpha is not written.
  static std::string ToRGBHex(const eng::Color& c);

  static eng::Transform* SetLocalPositionX(eng::Transform* transform, float x) {
    eng::Vector3 p = transform->localPosition();
    p.x = x;
    transform->SetLocalPosition(p);
    return transform;
  }

  static eng::Vector2 FilterXY(eng::Vector3 v) { return {v.x, v.y}; }
  static eng::Vector2 FilterXZ(eng::Vector3 v) { return {v.x, v.z}; }
  static eng::Vector2 FilterYZ(eng::Vector3 v) { return {v.y, v.z}; }

  static eng::Image* SetAlpha(eng::Image* image, float alpha) {
    image->color.a = alpha;
    return image;
  }

  // Each trigger type keeps one entry, so a second callback of a type joins the first.
  static eng::ListenerToken AddTrigger(eng::EventTrigger* eventTrigger, eng::EventTriggerType triggerType,
                                       eng::EventTrigger::Event::Listener callback) {
    return eventTrigger->AddListener(triggerType, std::move(callback));
  }

  // The size of the nearest canvas above; (0, 0) without one.
  static eng::Vector2 GetCanvasSize(const eng::RectTransform* rectTransform);

  template <class Collection>
  static bool IsEmpty(const Collection& collection) {
    return collection.size() == 0;
  }

  template <class Collection>
  static bool IsNullOrEmpty(const Collection* collection) {
    return !collection || collection->size() == 0;
  }

  template <class T>
  static T* AddOrGetComponent(eng::GameObject* gameObject) {
    if (T* existing = gameObject->GetComponent<T>()) return existing;
    return gameObject->AddComponent<T>();
  }

  // The value, or an argument-null error naming what was missing on which object.
  template <class T>
  static T CheckNotNull(const eng::Behaviour* mono, T value, const std::string& what) {
    if (!value)
      throw std::invalid_argument(what + " is null on '" + (mono ? mono->gameObject()->name() : "?") + "'");
    return value;
  }

  // A shuffled copy (the list itself is left as it is).
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> shuffled = list;
    for (std::size_t n = shuffled.size(); n > 1;) {
      const std::size_t i = std::uniform_int_distribution<std::size_t>(0, n - 1)(Rng());
      --n;
      std::swap(shuffled[i], shuffled[n]);
    }
    return shuffled;
  }

  template <class Collection, class Action>
  static void ForEach(const Collection& items, const Action& action) {
    for (const auto& item : items) action(item);
  }

  template <class T>
  static bool IsBetween(const T& x, const T& a, const T& b) {
    return !(x < a) && !(b < x);
  }

  template <class T>
  static bool IsBetweenThan(const T& x, const T& a, const T& b) {
    return a < x && x < b;
  }

 private:
  static std::mt19937& Rng() {
    static std::mt19937 rng;
    return rng;
  }
};

}  // namespace BaseFrame
