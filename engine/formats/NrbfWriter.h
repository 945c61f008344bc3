#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/formats/LittleEndianWriter.h"
#include "engine/formats/NrbfTypeInfo.h"
#include "engine/formats/NrbfValue.h"

namespace eng {

struct NrbfArray;
struct NrbfObject;

// Writes an object graph as one MS-NRBF stream, in the record order the .NET
// framework uses: the root first, then every referenced object and array
// breadth-first as its own record; strings inline at first use and referenced
// after; a class's member types follow from its values (a null member is declared
// as Object); later objects of the same shape reuse the first one's metadata.
class NrbfWriter {
 public:
  // The root must be an object, an array or a string. Throws std::invalid_argument
  // for what the format cannot hold: a primitive or null root, an array item that
  // does not fit the array's item type, arrays of arrays, text that is not UTF-8.
  static std::vector<std::uint8_t> Write(const NrbfValue& root);

 private:
  struct ClassShape {
    std::string className;
    std::string libraryName;
    std::vector<std::string> memberNames;
    std::vector<NrbfTypeInfo> memberTypes;
    bool operator==(const ClassShape&) const = default;
  };

  NrbfWriter() = default;

  void WriteHeader();
  void WriteObject(const NrbfObject& object, std::int32_t id);
  void WriteArray(const NrbfArray& array, std::int32_t id);
  void WriteClassMetadata(const ClassShape& shape, std::int32_t id);
  void WritePrimitiveArray(const NrbfArray& array, std::int32_t id);
  void WriteSlots(const NrbfArray& array);
  void WriteMemberValue(const NrbfValue& value);
  void WriteSlotValue(const NrbfValue& value, const NrbfTypeInfo& itemType);
  void WriteNullRun(std::size_t count);
  void WriteStringSlot(const std::string& text);
  void WriteReference(const NrbfValue& value);
  void WriteTypeInfo(const NrbfTypeInfo& type);
  void WriteRawPrimitive(const NrbfValue& value);
  void WriteName(const std::string& text);
  void WriteText(const std::string& text);
  void WriteCount(std::size_t count);
  void EnsureLibraryFor(const NrbfTypeInfo& type);
  std::int32_t LibraryId(const std::string& libraryName);
  std::int32_t NextId();

  LittleEndianWriter out_;
  std::int32_t lastId_ = 0;
  std::deque<NrbfValue> pending_;  // referenced objects and arrays whose records are still to come
  std::unordered_map<const void*, std::int32_t> containerIds_;
  std::unordered_map<std::string, std::int32_t> stringIds_;
  std::unordered_map<std::string, std::int32_t> libraryIds_;
  std::vector<std::pair<ClassShape, std::int32_t>> writtenShapes_;
};

}  // namespace eng
