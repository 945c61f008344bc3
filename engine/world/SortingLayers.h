#pragma once
#include <string>
#include <string_view>

namespace eng {

// Named sorting layers in drawing order: a later layer draws over an earlier one.
// "Default" is always there, first.
class SortingLayers {
 public:
  // Position in the drawing order; -1 for an unknown name.
  static int IndexOf(std::string_view name);
  // Appends a layer after the existing ones (an existing name keeps its place); returns its index.
  static int Register(const std::string& name);
  // The index used for sorting: an unknown name sorts as "Default" and is logged once.
  static int SortValueOf(const std::string& name);
};

}  // namespace eng
