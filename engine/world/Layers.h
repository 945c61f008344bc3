#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class GameObject;

// Drawing layers: 32 numbered slots, some named. Cameras pick the layers they draw by mask.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kFirstUserLayer = 8;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The layer already under `name`, else the first free slot from kFirstUserLayer on; -1 when
  // the name is empty or every slot is taken.
  static int Register(const std::string& name);
  // Mask of the named layers; unknown names are logged and left out.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr std::uint32_t MaskOf(int layer) {
    return layer >= 0 && layer < kCount ? (1u << static_cast<unsigned>(layer)) : 0u;
  }
  // Puts the object and all its descendants on `layer`.
  static void SetLayerRecursively(GameObject& object, int layer);
};

}  // namespace eng
