#pragma once
#include "engine/core/Object.h"

namespace eng {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a game object. Behaviours add the life-cycle hooks.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

 protected:
  // Called once right after the component is attached (the object may be inactive).
  virtual void Awake() {}
  // Called once, at destruction, after OnDisable.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  // The engine asks this of every component it wakes, switches and destroys; a dynamic_cast that
  // fails walks the class tree, and most components are not behaviours.
  virtual Behaviour* AsBehaviour() { return nullptr; }
  GameObject* gameObject_ = nullptr;
};

}  // namespace eng
