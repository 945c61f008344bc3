#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/NrbfObject.h"
#include "engine/formats/NrbfTypeInfo.h"
#include "engine/formats/NrbfValue.h"

namespace eng {

// The framework's generic List<T> as it serializes itself: a system class
// "System.Collections.Generic.List`1[[T, library]]" with the members _items (the
// backing array, as long as the capacity), _size and _version.
class NrbfList {
 public:
  // A list as a fresh one with items.size() Add calls leaves it: capacity 0, or 4
  // doubled until the items fit; unused slots null (or zero for primitive items).
  // The item type may be a primitive, String, Object or a class.
  static NrbfValue Make(const NrbfTypeInfo& itemType, std::vector<NrbfValue> items);

  static bool IsList(const NrbfObject& object);

  // The first _size items of a list read from a stream. nullopt, with the reason
  // in error, when the object is not a list or its members do not fit together.
  static std::optional<std::vector<NrbfValue>> Items(const NrbfObject& list, std::string& error);
};

}  // namespace eng
