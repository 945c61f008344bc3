#pragma once
#include <string>

#include "engine/formats/NrbfBinaryType.h"
#include "engine/formats/NrbfPrimitiveType.h"

namespace eng {

// The declared type of a member or of array items. An empty library name means
// the system library, so Class(name, "") is a SystemClass.
struct NrbfTypeInfo {
  NrbfBinaryType kind = NrbfBinaryType::Object;
  NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                                   // SystemClass and Class only
  std::string libraryName;                                 // Class only

  static NrbfTypeInfo Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, {}}; }
  static NrbfTypeInfo String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Int32, {}, {}}; }
  static NrbfTypeInfo Object() { return {}; }
  static NrbfTypeInfo ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::Int32, {}, {}}; }
  static NrbfTypeInfo StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitiveType::Int32, {}, {}}; }
  static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType type) {
    return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
  }
  static NrbfTypeInfo Class(std::string name, std::string library) {
    const NrbfBinaryType kind = library.empty() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class;
    return {kind, NrbfPrimitiveType::Int32, std::move(name), std::move(library)};
  }

  bool operator==(const NrbfTypeInfo&) const = default;
};

}  // namespace eng
