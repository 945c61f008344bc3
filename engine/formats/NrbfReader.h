#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <map>
#include <set>
#include <vector>

#include "engine/formats/LittleEndianReader.h"
#include "engine/formats/NrbfReadResult.h"
#include "engine/formats/NrbfReaderLimits.h"
#include "engine/formats/NrbfTypeInfo.h"

namespace eng {

// Reads one MS-NRBF stream into a value graph, resolving references. A pure
// parser: type names are only data. Stored bytes may be corrupt or hostile, so
// every length and count is checked against the bytes left and the limits, nesting
// is capped, reference cycles are refused, and any fault comes back as an error.
// The stream must end exactly at its MessageEnd record.
// Supported: class records with member types (and ClassWithId), strings, references,
// nulls and null runs, primitive, string and object arrays, one-dimensional
// BinaryArrays. Refused with an error: remoting records, class records without
// member types, multi-dimensional, jagged or offset arrays, and the primitive kinds
// Char, Decimal, SByte, TimeSpan and DateTime.
class NrbfReader {
 public:
  static NrbfReadResult Read(std::span<const std::uint8_t> bytes, const NrbfReaderLimits& limits = {});

 private:
  struct ParseError {
    std::string message;
  };

  struct ClassMetadata {
    std::string className;
    std::string libraryName;
    std::vector<std::string> memberNames;
    std::vector<NrbfTypeInfo> memberTypes;
  };

  // An object or array record, with the inline records it holds directly.
  struct Node {
    NrbfValue value;
    std::vector<std::size_t> children;
  };

  // The slots of an object or array still being filled.
  struct Frame {
    std::size_t node = 0;
    std::shared_ptr<const ClassMetadata> metadata;  // objects only
    NrbfTypeInfo itemType;                          // arrays only
    std::size_t length = 0;
    std::size_t filled = 0;
  };

  // What an id names: a node or one of the strings.
  struct Target {
    bool isString = false;
    std::size_t index = 0;
  };

  // A reference waiting for the end of the stream, when every record is known.
  struct Fixup {
    std::size_t node = 0;
    std::size_t slot = 0;
    std::int32_t targetId = 0;
    NrbfTypeInfo declared;
  };

  NrbfReader(std::span<const std::uint8_t> bytes, const NrbfReaderLimits& limits);

  NrbfValue Parse();
  void ReadHeader();
  void ReadTopLevel(std::uint8_t tag);
  void ReadSlot(std::uint8_t tag);
  void ReadLibrary();
  std::string ReadStringRecord();
  std::size_t ReadClassRecord(std::uint8_t tag, bool inlined);
  std::shared_ptr<const ClassMetadata> ReadClassMetadata(bool system);
  void ReadArrayRecord(std::uint8_t tag);
  void ReadBinaryArray(std::int32_t id);
  void ReadPrimitiveItems(std::int32_t id, std::size_t length, NrbfPrimitiveType type);
  void ReadNullRun(std::uint8_t tag);
  NrbfTypeInfo ReadTypeInfo(std::uint8_t binaryType);
  NrbfPrimitiveType ReadPrimitiveType();
  NrbfValue ReadRawPrimitive(NrbfPrimitiveType type);
  std::string ReadName(const char* what);
  std::string ReadText(std::size_t cap, const char* what);
  std::uint8_t ReadU8(const char* what);
  std::int32_t ReadI32(const char* what);
  std::size_t ReadCount(const char* what);
  std::int32_t ReadObjectId(const char* what);

  std::size_t AddNode(NrbfValue value, std::int32_t id);
  void RegisterId(std::int32_t id);
  void OpenFrame(Frame frame);
  const NrbfTypeInfo& SlotType() const;
  void Place(NrbfValue value);
  void CloseFilledFrames();
  void ChargeElements(std::size_t count);
  void ChargeStringBytes(std::size_t count);

  void ResolveFixups();
  void CheckFixupTarget(const Fixup& fixup, const Target& target);
  void CheckGraphShape();
  void LinkReferences();
  NrbfValue Root();

  [[noreturn]] void Fail(const std::string& why) const;

  // Ordered maps: ids come from the stream, and tree lookups cannot be driven into
  // the worst case the way hash buckets can.
  LittleEndianReader in_;
  NrbfReaderLimits limits_;
  std::int32_t rootId_ = 0;
  std::set<std::int32_t> usedIds_;  // objects, strings and libraries share one id space
  std::map<std::int32_t, std::string> libraries_;
  std::map<std::int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
  std::map<std::int32_t, Target> targets_;
  std::vector<Node> nodes_;
  std::vector<std::string> strings_;
  std::vector<Fixup> fixups_;
  std::vector<Frame> open_;
  std::size_t elements_ = 0;
  std::size_t stringBytes_ = 0;
};

}  // namespace eng
