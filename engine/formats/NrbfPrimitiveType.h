#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// The primitive kinds a save uses, with their wire values. Char, Decimal, SByte,
// TimeSpan and DateTime exist in the format but no save of ours holds them.
enum class NrbfPrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// nullopt for wire values we do not support or that are not primitive types at all.
inline std::optional<NrbfPrimitiveType> NrbfPrimitiveTypeFromWire(std::uint8_t wire) {
  switch (wire) {
    case 1: case 2: case 6: case 7: case 8: case 9: case 11: case 14: case 15: case 16:
      return static_cast<NrbfPrimitiveType>(wire);
    default:
      return std::nullopt;
  }
}

inline std::size_t NrbfPrimitiveSize(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean: case NrbfPrimitiveType::Byte: return 1;
    case NrbfPrimitiveType::Int16: case NrbfPrimitiveType::UInt16: return 2;
    case NrbfPrimitiveType::Int32: case NrbfPrimitiveType::UInt32: case NrbfPrimitiveType::Single: return 4;
    case NrbfPrimitiveType::Int64: case NrbfPrimitiveType::UInt64: case NrbfPrimitiveType::Double: return 8;
  }
  return 0;
}

// The framework's type name, as it appears inside generic type names.
inline std::string_view NrbfPrimitiveSystemName(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean: return "System.Boolean";
    case NrbfPrimitiveType::Byte: return "System.Byte";
    case NrbfPrimitiveType::Double: return "System.Double";
    case NrbfPrimitiveType::Int16: return "System.Int16";
    case NrbfPrimitiveType::Int32: return "System.Int32";
    case NrbfPrimitiveType::Int64: return "System.Int64";
    case NrbfPrimitiveType::Single: return "System.Single";
    case NrbfPrimitiveType::UInt16: return "System.UInt16";
    case NrbfPrimitiveType::UInt32: return "System.UInt32";
    case NrbfPrimitiveType::UInt64: return "System.UInt64";
  }
  return {};
}

}  // namespace eng
