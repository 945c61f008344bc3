#pragma once
#include <vector>

#include "engine/formats/NrbfTypeInfo.h"
#include "engine/formats/NrbfValue.h"

namespace eng {

// A one-dimensional, zero-based array. The item type picks the record it is
// stored as: primitive, string and object arrays have their own compact records,
// arrays of classes are written as a BinaryArray.
struct NrbfArray {
  NrbfTypeInfo itemType;
  std::vector<NrbfValue> items;
};

}  // namespace eng
