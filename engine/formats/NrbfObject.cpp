/*
 * Looks up a field by a linear scan; the pointer returned leads into members and may dangle once
 * they change.
 */
#include "engine/formats/NrbfObject.h"

#include <algorithm>

namespace eng {

const NrbfValue* NrbfObject::Find(std::string_view memberName) const {
  const auto found = std::find_if(members.begin(), members.end(),
                                  [&](const NrbfMember& member) { return member.name == memberName; });
  return found == members.end() ? nullptr : &found->value;
}

}  // namespace eng
