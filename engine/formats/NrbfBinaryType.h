#pragma once
#include <cstdint>

namespace eng {

// How a class member or array item is declared, with its wire value.
enum class NrbfBinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,  // a class of the system library (mscorlib)
  Class = 4,        // a class of a named library
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

}  // namespace eng
