#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/util/ShortTypeName.h"

namespace BaseFrame {

// A scene component of which one instance is registered. A persistent one keeps the first
// instance across scene loads and destroys the object of any later copy when it wakes.
template <class T>
class ComponentSingleton : public eng::Behaviour {
 public:
  // The registered instance; found among the loaded scenes, or made on a new object named after T.
  static T& Instance() {
    if (T* live = _instance.get()) return *live;
    if (T* found = eng::GameObject::FindFirst<T>()) {
      _instance = found;
      return *found;
    }
    // Adding the component wakes it at once, and its wake step registers it.
    T* made = eng::GameObject::Create(ShortTypeName<T>())->template AddComponent<T>();
    _instance = made;
    return *made;
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  static bool IsDestroyed() { return !HasInstance(); }

  // False on a later copy of a persistent singleton, whose object is on its way out.
  bool IsRegisteredInstance() const { return _instance.get() == this; }

 protected:
  // Derived classes call this first from their own Awake.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!_isPersistant) {
      _instance = self;
      return;
    }
    if (_instance && _instance.get() != self) {
      eng::Destroy(gameObject());
      return;
    }
    _instance = self;
    eng::DontDestroyOnLoad(gameObject());
  }

  bool _isPersistant = true;  // a template may set it false before the wake step

 private:
  static inline eng::Ref<T> _instance;
};

}  // namespace BaseFrame
