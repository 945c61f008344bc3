#pragma once
#include <cstddef>

namespace eng {

// Caps that keep a hostile or corrupt stream from costing more than a save could.
struct NrbfReaderLimits {
  std::size_t maxDepth = 64;                  // objects and arrays inside each other, inline or by reference
  std::size_t maxElements = 1 << 20;          // members and array items in the whole stream
  std::size_t maxNameBytes = 4096;            // one class, member or library name
  std::size_t maxStringBytes = 64u << 20;     // string values, counting each copy a reference makes
};

}  // namespace eng
