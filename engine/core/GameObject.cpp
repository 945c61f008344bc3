/*
 * Builds game objects, keeps their cached activity in step with the flags above them, and searches
 * the active tree. Creation, destruction and component registration go through the Engine
 * singleton; SetActive and Attach bring the object's own state up to date before they report to
 * it. Searches walk the loaded scenes in order, then the persistent scene, and stop as soon as a
 * visitor returns true.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CoreLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
  // The transform becomes the first component. It skips Attach, so this constructor makes no call
  // into the engine.
  std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  transform_ = t.get();
  transform_->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Get().CreateObject(std::move(name), false, parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
  return Engine::Get().CreateObject(std::move(name), true, parent);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  // Reads the parent's cached value, so a parent must be refreshed before its children, as the
  // loop below does.
  const bool active = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // what lies below already agrees
  activeInHierarchy_ = active;
  for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  if (Engine::Get().IsActivationUnderWay(*this)) {
    core_log::Error("'" + name_ + "' is already being activated or deactivated; SetActive(" +
                    (value ? "true" : "false") + ") is ignored");
    return;
  }
  // Taken before RefreshActiveInHierarchy overwrites the cache, because the engine is handed the
  // old state as well.
  bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  RefreshActiveInHierarchy();
  Engine::Get().OnHierarchyActivityMaybeChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  NoteComponentsChanged();
  // The component already has its owner and its place in components_, so code run from here can
  // find it. It may also be destroyed during this call, so c must not be used afterwards.
  Engine::Get().RegisterComponent(c);
}

namespace {
bool VisitTree(GameObject& go, const std::function<bool(GameObject&)>& visit) {
  // A skipped object hides its whole subtree. Its own flag is enough, because the walk starts at a
  // root and has checked each ancestor on the way down.
  if (!go.activeSelf() || go.IsDestroyPending()) return false;
  if (visit(go)) return true;
  for (Transform* child : go.transform()->children())
    if (VisitTree(*child->gameObject(), visit)) return true;
  return false;
}
bool VisitScene(Scene& scene, const std::function<bool(GameObject&)>& visit) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (VisitTree(*root, visit)) return true;
  return false;
}
}  // namespace

void GameObject::VisitActive(const std::function<bool(GameObject&)>& visit) {
  Engine& e = Engine::Get();
  for (auto& scene : e.scenes())
    if (VisitScene(*scene, visit)) return;
  VisitScene(e.persistentScene(), visit);
}

GameObject* GameObject::Find(std::string_view name) {
  auto slash = name.find('/');
  std::string_view first = name.substr(0, slash);
  GameObject* found = nullptr;
  VisitActive([&](GameObject& go) {
    // The first segment may match at any depth. For "a/b", an "a" without an active "b" does not
    // end the search; the next active "a" is tried.
    if (go.name() != first) return false;
    if (slash == std::string_view::npos) {
      found = &go;
    } else if (Transform* t = go.transform()->Find(name.substr(slash + 1)); t && t->gameObject()->activeInHierarchy()) {
      found = t->gameObject();
    }
    return found != nullptr;
  });
  return found;
}

void Destroy(Object* object, float delaySeconds) { Engine::Get().RequestDestroy(object, delaySeconds); }

void DestroyImmediate(Object* object) { Engine::Get().DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
  if (object && object->IsAlive()) Engine::Get().MakePersistent(*object);
}

}  // namespace eng
