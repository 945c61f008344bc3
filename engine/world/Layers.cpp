/*
 * Keeps one process-wide table of layer names, where a layer's number is its index and an empty
 * string marks an unnamed slot. Lookup, registration and mask building all go through NameToLayer,
 * so they agree on which layer a name means.
 */
#include "engine/world/Layers.h"

#include <array>

#include "engine/core/CoreLog.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n{};
    n[0] = "Default";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Fish";
    n[9] = "Rod";
    n[10] = "WaterSplash";
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Without this check an empty name would match the first unnamed slot, 1.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int Layers::Register(const std::string& name) {
  if (name.empty()) {
    core_log::Error("Layers: a layer needs a name");
    return -1;
  }
  // Registering a name twice returns the same layer, so callers need not check first.
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  // Unnamed slots below kFirstUserLayer are not handed out. With 8 to 10 named above, the first
  // new name gets 11.
  for (int i = kFirstUserLayer; i < kCount; ++i)
    if (names[static_cast<std::size_t>(i)].empty()) {
      names[static_cast<std::size_t>(i)] = name;
      return i;
    }
  core_log::Error("Layers: no free layer for '" + name + "'");
  return -1;
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      core_log::Error("Layers: no layer named '" + std::string(name) + "'");
    else
      mask |= MaskOf(layer);
  }
  // "UI" and "Fish" give (1 << 5) | (1 << 8) = 288; a list with no known name gives 0, which draws
  // nothing.
  return mask;
}

void Layers::SetLayerRecursively(GameObject& object, int layer) {
  object.layer = layer;
  for (Transform* child : object.transform()->children()) SetLayerRecursively(*child->gameObject(), layer);
}

}  // namespace eng
