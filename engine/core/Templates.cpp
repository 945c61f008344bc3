/*
 * Maps template names to builder functions in one static registry and runs the matching builder on
 * Instantiate.
 */
#include "engine/core/Templates.h"

#include <unordered_map>

#include "engine/core/CoreLog.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Built on first use, so registering works even from static initialisers elsewhere.
std::unordered_map<std::string, Templates::Builder>& Registry() {
  static std::unordered_map<std::string, Templates::Builder> builders;
  return builders;
}
}  // namespace

// A second registration under the same name replaces the first.
void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool Templates::Has(const std::string& name) { return Registry().count(name) != 0; }

void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    core_log::Error("Template '" + name + "' is not registered");
    return nullptr;
  }
  GameObject* go = it->second(parent);
  // Covers a builder that did not attach its object to parent; false skips the world pose
  // correction, so the local values stay as built.
  if (go && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
  return go;
}

}  // namespace eng
