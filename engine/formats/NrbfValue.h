#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/formats/NrbfPrimitiveType.h"

namespace eng {

struct NrbfObject;
struct NrbfArray;

// One slot of an object graph: null, a primitive, a string, a class object or an
// array. Objects and arrays are shared, so a graph that refers to one object twice
// keeps a single copy. Graphs must not contain cycles.
class NrbfValue
    : public std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                          std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string,
                          std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>> {
 public:
  using variant::variant;

  // Also true for an empty object or array pointer.
  bool IsNull() const;
  // nullopt unless the value is a primitive.
  std::optional<NrbfPrimitiveType> PrimitiveType() const;

  const std::string* AsString() const { return std::get_if<std::string>(this); }
  std::shared_ptr<NrbfObject> AsObject() const;
  std::shared_ptr<NrbfArray> AsArray() const;
};

}  // namespace eng
