#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SiblingList.h"

namespace eng {

class GameObject;
class Transform;

// A loaded scene: a name and its root objects in order.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class Transform;
  std::string name_;
  bool loaded_ = true;
  SiblingList roots_;
};

}  // namespace eng
