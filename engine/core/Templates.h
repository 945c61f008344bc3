#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;
class Transform;

// Every screen, popup and spawned object is a builder function registered under its template name.
class Templates {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static void Clear();
  // Builds a new instance under `parent`; an unknown name is logged and yields null.
  static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

inline GameObject* Instantiate(const std::string& name, Transform* parent = nullptr) {
  return Templates::Instantiate(name, parent);
}

}  // namespace eng
