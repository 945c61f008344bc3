/*
 * Keeps layer names in one list whose positions are the sort values, so layers must be registered
 * in drawing order.
 */
#include "engine/world/SortingLayers.h"

#include <vector>

#include "engine/world/LogOnce.h"

namespace eng {

namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

int SortingLayers::Register(const std::string& name) {
  if (int existing = IndexOf(name); existing >= 0) return existing;
  Names().push_back(name);
  // "Default" holds index 0, so the first new name gets 1.
  return static_cast<int>(Names().size()) - 1;
}

int SortingLayers::SortValueOf(const std::string& name) {
  int index = IndexOf(name);
  if (index >= 0) return index;
  // Shared by all callers, so a misspelt name used by many renderers gives one warning.
  static LogOnce unknown;
  unknown.Warning(name, "Sorting layer '" + name + "' does not exist; drawing it in 'Default'");
  return 0;
}

}  // namespace eng
