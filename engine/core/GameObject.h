#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// A named node of a scene: a transform, ordered children, components and an active flag.
// Created and owned by the engine; hold it through Ref<GameObject> across frames.
class GameObject final : public Object {
 public:
  // A new object under `parent` (or a root of the scene being built, else the active scene).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same with a RectTransform, for interface objects.
  static GameObject* CreateUI(std::string name, Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }
  Scene* scene() const { return scene_; }
  int layer = 0;    // drawing layer (see Layers)
  std::string tag;  // e.g. "MainCamera"
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  // Its own flag and every parent's; kept up to date as flags and parents change.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* component = owned.get();
    auto life = component->Life();
    Attach(std::move(owned));
    return life->alive ? component : nullptr;  // null when its Awake destroyed it
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(*this, includeInactive, found);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }

  // First active object of that name in the loaded scenes (a path "a/b" walks from a root).
  static GameObject* Find(std::string_view name);
  // First component of type T on an active object of the loaded scenes.
  template <class T>
  static T* FindFirst() {
    T* result = nullptr;
    VisitActive([&](GameObject& go) {
      if (!result) result = go.GetComponent<T>();
      return result != nullptr;
    });
    return result;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed, and differs between any two objects, so
  // what a cache found on an object stays good while this does.
  std::uint64_t componentsVersion() const { return componentsVersion_; }

 private:
  friend class Engine;
  GameObject(std::string name, bool rect);
  void Attach(std::unique_ptr<Component> component);
  void NoteComponentsChanged() { componentsVersion_ = ++lastComponentsVersion_; }
  // Recomputes the cached activity of this object and, where it changed, of everything below.
  void RefreshActiveInHierarchy();
  static void VisitActive(const std::function<bool(GameObject&)>& visit);

  template <class T>
  static void CollectInChildren(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (T* c : go.GetComponents<T>()) out.push_back(c);
    for (Transform* child : go.transform_->children()) CollectInChildren<T>(*child->gameObject(), includeInactive, out);
  }

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::size_t objectSlot_ = 0;  // place in the engine's list of the objects it owns
  std::vector<std::unique_ptr<Component>> components_;
  static inline std::uint64_t lastComponentsVersion_ = 0;  // never reset, even across engines
  std::uint64_t componentsVersion_ = ++lastComponentsVersion_;
};

// Destroys at the end of this frame (or after `delaySeconds` of scaled time).
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);
// Moves the object's root out of the scenes, so single scene loads keep it.
void DontDestroyOnLoad(GameObject* object);

}  // namespace eng
