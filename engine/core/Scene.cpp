/*
 * Copies the ordered roots into a new vector, which later changes to the scene leave untouched.
 */
#include "engine/core/Scene.h"

#include "engine/core/Transform.h"

namespace eng {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* t : roots_.items()) roots.push_back(t->gameObject());
  return roots;
}

}  // namespace eng
