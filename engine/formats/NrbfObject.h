#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfMember.h"

namespace eng {

// A class instance: its full type name, the display name of its library (empty for
// the system library) and its fields in declaration order.
struct NrbfObject {
  std::string className;
  std::string libraryName;
  std::vector<NrbfMember> members;

  // The first member of that name, or null when there is none.
  const NrbfValue* Find(std::string_view memberName) const;
};

}  // namespace eng
