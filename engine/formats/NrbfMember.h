/*
 * Pairs one field's name with its value in an object.
 */
#pragma once
#include <string>

#include "engine/formats/NrbfValue.h"

namespace eng {

struct NrbfMember {
  std::string name;
  NrbfValue value;
};

}  // namespace eng
