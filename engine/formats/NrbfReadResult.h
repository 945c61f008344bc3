#pragma once
#include <optional>
#include <string>

#include "engine/formats/NrbfValue.h"

namespace eng {

struct NrbfReadResult {
  std::optional<NrbfValue> value;  // the root, when the whole stream was sound
  std::string error;               // why not, with the byte offset where it was noticed

  bool ok() const { return value.has_value(); }
};

}  // namespace eng
