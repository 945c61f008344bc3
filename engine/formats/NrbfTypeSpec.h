#pragma once
#include <string>

#include "engine/formats/NrbfBinaryType.h"
#include "engine/formats/NrbfPrimitiveType.h"

namespace eng {

// The declared type of a member or of array items. An empty library name means
// the system library, so Class(name, "") is a SystemClass.
struct NrbfTypeSpec {
  NrbfBinaryType kind = NrbfBinaryType::Object;
  NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                                   // SystemClass and Class only
  std::string libraryName;                                 // Class only

  static NrbfTypeSpec Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type, {}, {}}; }
  static NrbfTypeSpec String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Int32, {}, {}}; }
  static NrbfTypeSpec Object() { return {}; }
  static NrbfTypeSpec ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::Int32, {}, {}}; }
  static NrbfTypeSpec StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitiveType::Int32, {}, {}}; }
  static NrbfTypeSpec PrimitiveArray(NrbfPrimitiveType type) {
    return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
  }
  static NrbfTypeSpec Class(std::string name, std::string library) {
    const NrbfBinaryType kind = library.empty() ? NrbfBinaryType::SystemClass : NrbfBinaryType::Class;
    return {kind, NrbfPrimitiveType::Int32, std::move(name), std::move(library)};
  }

  bool operator==(const NrbfTypeSpec&) const = default;
};

}  // namespace eng
