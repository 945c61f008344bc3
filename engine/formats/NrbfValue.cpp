/*
 * Answers what a slot holds by checking which variant alternative is active, without converting
 * anything. The accessors give null on a mismatch, so a caller can try them in turn.
 */
#include "engine/formats/NrbfValue.h"

namespace eng {

bool NrbfValue::IsNull() const {
  if (std::holds_alternative<std::monostate>(*this)) return true;
  if (const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(this)) return !*object;
  if (const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(this)) return !*array;
  return false;
}

std::optional<NrbfPrimitiveType> NrbfValue::PrimitiveType() const {
  // The cases are positions in the variant's type list, so a change to that list must be repeated
  // here. Index 0 is null, and 11 to 13 are string, object and array.
  switch (index()) {
    case 1: return NrbfPrimitiveType::Boolean;
    case 2: return NrbfPrimitiveType::Byte;
    case 3: return NrbfPrimitiveType::Int16;
    case 4: return NrbfPrimitiveType::UInt16;
    case 5: return NrbfPrimitiveType::Int32;
    case 6: return NrbfPrimitiveType::UInt32;
    case 7: return NrbfPrimitiveType::Int64;
    case 8: return NrbfPrimitiveType::UInt64;
    case 9: return NrbfPrimitiveType::Single;
    case 10: return NrbfPrimitiveType::Double;
    default: return std::nullopt;
  }
}

std::shared_ptr<NrbfObject> NrbfValue::AsObject() const {
  const auto* object = std::get_if<std::shared_ptr<NrbfObject>>(this);
  return object ? *object : nullptr;
}

std::shared_ptr<NrbfArray> NrbfValue::AsArray() const {
  const auto* array = std::get_if<std::shared_ptr<NrbfArray>>(this);
  return array ? *array : nullptr;
}

}  // namespace eng
