/*
 * Turns a byte stream into a value graph in two phases. Parse first walks the records, keeping a
 * stack of open frames: a value fills the next slot of the top frame, and an inline object with
 * members pushes a frame of its own. A reference leaves a null in its slot and a fixup behind.
 * After the end record the fixups are checked and become graph edges, the graph is tested for
 * cycles and depth, and only then are the slots linked. Faults in the stream throw through Fail,
 * and Read turns them into an error result.
 */
#include "engine/formats/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <new>

#include "engine/formats/NrbfArray.h"
#include "engine/formats/NrbfObject.h"
#include "engine/formats/NrbfRecordType.h"
#include "engine/formats/Utf8.h"

namespace eng {
namespace {

// Picks the reason for a tag that ReadTopLevel or ReadSlot did not handle. The array case is
// reached only from a slot, because the top level reads arrays, and the member value case only
// from the top level, because a slot accepts those tags.
std::string UnexpectedRecordMessage(std::uint8_t tag, bool inSlot) {
  switch (static_cast<NrbfRecordType>(tag)) {
    case NrbfRecordType::SerializationHeader:
      return "a second stream header";
    case NrbfRecordType::SystemClassWithMembers:
    case NrbfRecordType::ClassWithMembers:
      return "class records without member types are not supported";
    case NrbfRecordType::MethodCall:
    case NrbfRecordType::MethodReturn:
      return "remoting records are not supported";
    case NrbfRecordType::ArraySinglePrimitive:
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString:
    case NrbfRecordType::BinaryArray:
      return "an array record cannot stand inline in a slot";
    case NrbfRecordType::MemberPrimitiveTyped:
    case NrbfRecordType::MemberReference:
    case NrbfRecordType::ObjectNull:
    case NrbfRecordType::ObjectNullMultiple256:
    case NrbfRecordType::ObjectNullMultiple:
      if (!inSlot) return "a member value outside any object or array";
      break;
    default:
      break;
  }
  return "unknown record type " + std::to_string(tag);
}

std::string UnsupportedPrimitiveMessage(std::uint8_t wire) {
  switch (wire) {
    case 3: return "primitive type Char is not supported";
    case 5: return "primitive type Decimal is not supported";
    case 10: return "primitive type SByte is not supported";
    case 12: return "primitive type TimeSpan is not supported";
    case 13: return "primitive type DateTime is not supported";
    default: return "invalid primitive type " + std::to_string(wire);
  }
}

bool IsArrayKind(NrbfBinaryType kind) {
  return kind == NrbfBinaryType::ObjectArray || kind == NrbfBinaryType::StringArray ||
         kind == NrbfBinaryType::PrimitiveArray;
}

// The item type an array must have to fill a slot declared as an array kind.
NrbfTypeInfo ItemTypeFor(const NrbfTypeInfo& declared) {
  // CheckFixupTarget calls this for the three array kinds only, so the default stands for
  // ObjectArray.
  switch (declared.kind) {
    case NrbfBinaryType::StringArray: return NrbfTypeInfo::String();
    case NrbfBinaryType::PrimitiveArray: return NrbfTypeInfo::Primitive(declared.primitive);
    default: return NrbfTypeInfo::Object();
  }
}

}  // namespace

// No exception for a bad stream or a failed allocation leaves here. The reader lives for this one
// call, so its tables and counters start empty for each stream.
NrbfReadResult NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReaderLimits& limits) {
  try {
    NrbfReader reader(bytes, limits);
    return {reader.Parse(), {}};
  } catch (const ParseError& error) {
    return {std::nullopt, "NRBF: " + error.message};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "NRBF: out of memory"};
  }
}

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, const NrbfReaderLimits& limits)
    : in_(bytes), limits_(limits) {}

NrbfValue NrbfReader::Parse() {
  ReadHeader();
  // At the top of each pass the last open frame, if there is one, has at least one unfilled slot.
  // CloseFilledFrames restores this after each value, and SlotType relies on it to index the
  // member types.
  for (;;) {
    // Members declared primitive are bare bytes without a record tag.
    if (!open_.empty() && open_.back().metadata && SlotType().kind == NrbfBinaryType::Primitive) {
      Place(ReadRawPrimitive(SlotType().primitive));
      CloseFilledFrames();
      continue;
    }
    const std::uint8_t tag = ReadU8("record type");
    if (tag == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) {
      if (!open_.empty()) Fail("the stream ends inside an object or array");
      break;
    }
    // A library record may come between the slots of an open object. It fills no slot, so the
    // frames stay as they are.
    if (tag == static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
      ReadLibrary();
      continue;
    }
    if (open_.empty()) ReadTopLevel(tag);
    else ReadSlot(tag);
    CloseFilledFrames();
  }
  if (in_.Remaining() != 0) Fail(std::to_string(in_.Remaining()) + " bytes after the end of the stream");
  // The order matters: ResolveFixups adds the edges that CheckGraphShape walks, and LinkReferences
  // may only run on a graph already found free of cycles.
  ResolveFixups();
  CheckGraphShape();
  LinkReferences();
  return Root();
}

void NrbfReader::ReadHeader() {
  if (ReadU8("stream header") != static_cast<std::uint8_t>(NrbfRecordType::SerializationHeader)) {
    Fail("not an NRBF stream: it does not start with a header");
  }
  rootId_ = ReadI32("root id");
  ReadI32("header id");  // only remoting uses it
  const std::int32_t major = ReadI32("major version");
  const std::int32_t minor = ReadI32("minor version");
  if (major != 1 || minor != 0) Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
  // Only positive ids are entered in targets_, so any other root id could never be found by Root.
  if (rootId_ <= 0) Fail("the root id must be positive");
}

void NrbfReader::ReadTopLevel(std::uint8_t tag) {
  switch (static_cast<NrbfRecordType>(tag)) {
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes:
      // A record at the top level has no holder and is not placed anywhere. It joins the graph
      // only through a reference to its id or as the root.
      ReadClassRecord(tag, false);
      return;
    case NrbfRecordType::BinaryObjectString:
      ReadStringRecord();
      return;
    case NrbfRecordType::ArraySinglePrimitive:
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString:
    case NrbfRecordType::BinaryArray:
      ReadArrayRecord(tag);
      return;
    default:
      Fail(UnexpectedRecordMessage(tag, false));
  }
}

void NrbfReader::ReadSlot(std::uint8_t tag) {
  // Taken as a copy, because SlotType returns a reference into the open frame or its metadata, and
  // the fixup must keep the type after that frame is gone.
  const NrbfTypeInfo declared = SlotType();
  const NrbfBinaryType kind = declared.kind;
  const bool objectLike =
      kind == NrbfBinaryType::Object || kind == NrbfBinaryType::SystemClass || kind == NrbfBinaryType::Class;
  switch (static_cast<NrbfRecordType>(tag)) {
    case NrbfRecordType::BinaryObjectString:
      if (kind != NrbfBinaryType::String && kind != NrbfBinaryType::Object) Fail("a string in a slot not typed String");
      Place(ReadStringRecord());
      return;
    case NrbfRecordType::MemberReference: {
      const std::int32_t id = ReadI32("reference");
      if (id <= 0) Fail("reference to the non-positive id " + std::to_string(id));
      // The fixup must be stored before Place, which moves filled on to the next slot. The null
      // placed here keeps the later items at their right index until LinkReferences overwrites it.
      fixups_.push_back({open_.back().node, open_.back().filled, id, declared});
      Place(NrbfValue{});
      return;
    }
    case NrbfRecordType::ObjectNull:
      Place(NrbfValue{});
      return;
    case NrbfRecordType::ObjectNullMultiple256:
    case NrbfRecordType::ObjectNullMultiple:
      ReadNullRun(tag);
      return;
    case NrbfRecordType::MemberPrimitiveTyped:
      // The value carries its own type byte here, unlike a member declared primitive, which Parse
      // reads without any tag.
      if (kind != NrbfBinaryType::Object && kind != NrbfBinaryType::SystemClass) {
        Fail("a boxed primitive in a slot not typed Object");
      }
      Place(ReadRawPrimitive(ReadPrimitiveType()));
      return;
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes: {
      if (!objectLike) Fail("an inline object in a slot typed String or array");
      // Inline records are value types nested in their holder, so they count as its children.
      const std::size_t holder = open_.back().node;
      const std::size_t node = ReadClassRecord(tag, true);
      nodes_[holder].children.push_back(node);
      return;
    }
    default:
      Fail(UnexpectedRecordMessage(tag, true));
  }
}

void NrbfReader::ReadLibrary() {
  const std::int32_t id = ReadI32("library id");
  if (id <= 0) Fail("library id " + std::to_string(id) + " is not positive");
  std::string name = ReadName("library name");
  if (name.empty()) Fail("empty library name");
  // Libraries take ids from the same set as objects and strings, so a library id that is already
  // in use fails here.
  RegisterId(id);
  libraries_.emplace(id, std::move(name));
}

std::string NrbfReader::ReadStringRecord() {
  const std::int32_t id = ReadObjectId("string id");
  // Strings have no cap of their own beyond the bytes left; their total is what ChargeStringBytes
  // limits. The text is kept in strings_ as well as returned, so that later references can copy
  // it.
  std::string text = ReadText(in_.Remaining(), "string");
  ChargeStringBytes(text.size());
  RegisterId(id);
  targets_[id] = {true, strings_.size()};
  strings_.push_back(text);
  return text;
}

// Reads the record and opens its member slots; an inline record is placed in the
// current slot first, so its holder moves on once it is complete.
std::size_t NrbfReader::ReadClassRecord(std::uint8_t tag, bool inlined) {
  const std::int32_t id = ReadI32("object id");
  // An inline record may carry a negative id. AddNode does not register such an id, so no
  // reference can reach the object, but its metadata is still stored under it: after an inline
  // class with id -5, a ClassWithId record may name metadata id -5.
  if (id == 0 || (!inlined && id < 0)) Fail("object id " + std::to_string(id) + " cannot stand here");
  std::shared_ptr<const ClassMetadata> metadata;
  if (tag == static_cast<std::uint8_t>(NrbfRecordType::ClassWithId)) {
    const std::int32_t metadataId = ReadI32("metadata id");
    const auto known = metadata_.find(metadataId);
    if (known == metadata_.end()) Fail("metadata id " + std::to_string(metadataId) + " names no earlier class");
    metadata = known->second;
  } else {
    metadata = ReadClassMetadata(tag == static_cast<std::uint8_t>(NrbfRecordType::SystemClassWithMembersAndTypes));
    metadata_[id] = metadata;
  }
  // The members are charged before the object is built, and again for each further instance, since
  // a ClassWithId record can ask for many members with only a few bytes.
  ChargeElements(metadata->memberNames.size());
  auto object = std::make_shared<NrbfObject>();
  object->className = metadata->className;
  object->libraryName = metadata->libraryName;
  const std::size_t node = AddNode(object, id);
  // The object goes into its holder while still empty. Holder and node share the one object, so
  // members read later show up in both. Place must come before OpenFrame, or the object would be
  // placed in its own first slot.
  if (inlined) Place(object);
  OpenFrame({node, metadata, {}, metadata->memberNames.size(), 0});
  return node;
}

std::shared_ptr<const NrbfReader::ClassMetadata> NrbfReader::ReadClassMetadata(bool system) {
  auto metadata = std::make_shared<ClassMetadata>();
  metadata->className = ReadName("class name");
  const std::size_t count = ReadCount("member count");
  // Each member needs at least one byte for its name and type, so a larger count cannot be true
  // and is refused before the loops start.
  if (count > in_.Remaining()) Fail("member count " + std::to_string(count) + " exceeds the bytes left");
  for (std::size_t i = 0; i < count; ++i) metadata->memberNames.push_back(ReadName("member name"));
  std::vector<std::uint8_t> binaryTypes;
  for (std::size_t i = 0; i < count; ++i) binaryTypes.push_back(ReadU8("member type"));
  // The stream holds all names, then all type bytes, then the extra data of those types in the
  // same order. That is why the type bytes are collected first and ReadTypeInfo runs in a loop of
  // its own.
  for (const std::uint8_t binaryType : binaryTypes) metadata->memberTypes.push_back(ReadTypeInfo(binaryType));
  if (!system) {
    const std::int32_t libraryId = ReadI32("library id");
    const auto library = libraries_.find(libraryId);
    if (library == libraries_.end()) Fail("library id " + std::to_string(libraryId) + " is not defined yet");
    metadata->libraryName = library->second;
  }
  return metadata;
}

void NrbfReader::ReadArrayRecord(std::uint8_t tag) {
  const std::int32_t id = ReadObjectId("array id");
  switch (static_cast<NrbfRecordType>(tag)) {
    case NrbfRecordType::ArraySinglePrimitive: {
      const std::size_t length = ReadCount("array length");
      ReadPrimitiveItems(id, length, ReadPrimitiveType());
      return;
    }
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString: {
      const std::size_t length = ReadCount("array length");
      // The length cannot be checked against the bytes left, because a short null run may fill
      // many slots. The element limit bounds it instead, and the items are not reserved ahead.
      ChargeElements(length);
      const bool strings = tag == static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString);
      auto array = std::make_shared<NrbfArray>();
      array->itemType = strings ? NrbfTypeInfo::String() : NrbfTypeInfo::Object();
      OpenFrame({AddNode(array, id), nullptr, array->itemType, length, 0});
      return;
    }
    default:
      ReadBinaryArray(id);
  }
}

void NrbfReader::ReadBinaryArray(std::int32_t id) {
  const std::uint8_t arrayKind = ReadU8("array kind");
  if (arrayKind > 5) Fail("invalid BinaryArray kind " + std::to_string(arrayKind));
  if (arrayKind != 0) Fail("multi-dimensional, jagged and offset arrays are not supported");
  const std::int32_t rank = ReadI32("array rank");
  // With rank 1 there is exactly one length to read, followed by the item type.
  if (rank != 1) Fail("a single-dimension array of rank " + std::to_string(rank));
  const std::size_t length = ReadCount("array length");
  const NrbfTypeInfo itemType = ReadTypeInfo(ReadU8("item type"));
  if (IsArrayKind(itemType.kind)) Fail("arrays of arrays are not supported");
  // Primitive items are bare bytes without record tags, so they are read in one go and need no
  // frame.
  if (itemType.kind == NrbfBinaryType::Primitive) {
    ReadPrimitiveItems(id, length, itemType.primitive);
    return;
  }
  ChargeElements(length);
  auto array = std::make_shared<NrbfArray>();
  array->itemType = itemType;
  OpenFrame({AddNode(array, id), nullptr, itemType, length, 0});
}

void NrbfReader::ReadPrimitiveItems(std::int32_t id, std::size_t length, NrbfPrimitiveType type) {
  // Dividing the bytes left avoids an overflow that multiplying the length could cause. With 10
  // bytes left and Int32 items, 10 / 4 gives 2, so a length of 3 is refused.
  if (length > in_.Remaining() / NrbfPrimitiveSize(type)) {
    Fail("array of " + std::to_string(length) + " items exceeds the bytes left");
  }
  ChargeElements(length);
  auto array = std::make_shared<NrbfArray>();
  array->itemType = NrbfTypeInfo::Primitive(type);
  array->items.reserve(length);  // safe: the bytes for every item are there
  for (std::size_t i = 0; i < length; ++i) array->items.push_back(ReadRawPrimitive(type));
  AddNode(array, id);
}

void NrbfReader::ReadNullRun(std::uint8_t tag) {
  const Frame& frame = open_.back();
  if (frame.metadata) Fail("a null run among class members");
  const bool shortRun = tag == static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple256);
  // The short form holds its count in one byte, the long form in a signed 32-bit number.
  const std::size_t count = shortRun ? ReadU8("null count") : ReadCount("null count");
  if (count == 0) Fail("a null run of zero");
  // An array of 10 with 7 slots filled takes a run of 3, but a run of 4 fails. The slots were
  // already charged when the array was opened, so the nulls are not charged again.
  if (count > frame.length - frame.filled) Fail("a null run longer than the slots left");
  for (std::size_t i = 0; i < count; ++i) Place(NrbfValue{});
}

NrbfTypeInfo NrbfReader::ReadTypeInfo(std::uint8_t binaryType) {
  switch (binaryType) {
    case 0: return NrbfTypeInfo::Primitive(ReadPrimitiveType());
    case 1: return NrbfTypeInfo::String();
    case 2: return NrbfTypeInfo::Object();
    case 3: return NrbfTypeInfo::Class(ReadName("type name"), "");
    case 4: {
      std::string name = ReadName("type name");
      const std::int32_t libraryId = ReadI32("library id");
      const auto library = libraries_.find(libraryId);
      // A library must be defined earlier in the stream than the type that names it, as the name
      // is copied at this point.
      if (library == libraries_.end()) Fail("library id " + std::to_string(libraryId) + " is not defined yet");
      return NrbfTypeInfo::Class(std::move(name), library->second);
    }
    case 5: return NrbfTypeInfo::ObjectArray();
    case 6: return NrbfTypeInfo::StringArray();
    case 7: return NrbfTypeInfo::PrimitiveArray(ReadPrimitiveType());
    default: Fail("invalid member type " + std::to_string(binaryType));
  }
}

NrbfPrimitiveType NrbfReader::ReadPrimitiveType() {
  const std::uint8_t wire = ReadU8("primitive type");
  const auto type = NrbfPrimitiveTypeFromWire(wire);
  if (!type) Fail(UnsupportedPrimitiveMessage(wire));
  return *type;
}

// Reads as many bytes as the type is wide into a 64-bit number, then narrows it. Signed types pass
// through the unsigned type of their width to regain the sign: for Int16, raw 65534 becomes -2.
NrbfValue NrbfReader::ReadRawPrimitive(NrbfPrimitiveType type) {
  std::uint64_t raw = 0;
  if (!in_.ReadUnsigned(NrbfPrimitiveSize(type), raw)) Fail("truncated primitive value");
  switch (type) {
    case NrbfPrimitiveType::Boolean: return raw != 0;
    case NrbfPrimitiveType::Byte: return static_cast<std::uint8_t>(raw);
    case NrbfPrimitiveType::Double: return std::bit_cast<double>(raw);
    case NrbfPrimitiveType::Int16: return static_cast<std::int16_t>(static_cast<std::uint16_t>(raw));
    case NrbfPrimitiveType::Int32: return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    case NrbfPrimitiveType::Int64: return static_cast<std::int64_t>(raw);
    case NrbfPrimitiveType::Single: return std::bit_cast<float>(static_cast<std::uint32_t>(raw));
    case NrbfPrimitiveType::UInt16: return static_cast<std::uint16_t>(raw);
    case NrbfPrimitiveType::UInt32: return static_cast<std::uint32_t>(raw);
    case NrbfPrimitiveType::UInt64: return raw;
  }
  Fail("invalid primitive type");
}

std::string NrbfReader::ReadName(const char* what) { return ReadText(limits_.maxNameBytes, what); }

std::string NrbfReader::ReadText(std::size_t cap, const char* what) {
  std::uint32_t length = 0;
  if (!in_.ReadVarLength(length)) Fail(std::string("truncated or malformed length of a ") + what);
  // Both checks come before the text is read, so a false length cannot cause a large allocation.
  if (length > in_.Remaining()) Fail(std::string("truncated ") + what);
  if (length > cap) Fail(std::string(what) + " of " + std::to_string(length) + " bytes is over the limit");
  std::string text;
  in_.ReadText(length, text);
  if (!Utf8::IsValid(text)) Fail(std::string(what) + " is not valid UTF-8");
  return text;
}

std::uint8_t NrbfReader::ReadU8(const char* what) {
  std::uint8_t value = 0;
  if (!in_.ReadU8(value)) Fail(std::string("truncated ") + what);
  return value;
}

std::int32_t NrbfReader::ReadI32(const char* what) {
  std::int32_t value = 0;
  if (!in_.ReadI32(value)) Fail(std::string("truncated ") + what);
  return value;
}

// Lengths and counts are signed in the stream; a negative one would turn into a huge size if it
// were converted unchecked.
std::size_t NrbfReader::ReadCount(const char* what) {
  const std::int32_t count = ReadI32(what);
  if (count < 0) Fail(std::string("negative ") + what);
  return static_cast<std::size_t>(count);
}

std::int32_t NrbfReader::ReadObjectId(const char* what) {
  const std::int32_t id = ReadI32(what);
  if (id <= 0) Fail(std::string(what) + " " + std::to_string(id) + " is not positive");
  return id;
}

// Returns an index rather than a pointer, since nodes_ may move its contents as it grows. Only a
// positive id becomes a target for references.
std::size_t NrbfReader::AddNode(NrbfValue value, std::int32_t id) {
  if (id > 0) {
    RegisterId(id);
    targets_[id] = {false, nodes_.size()};
  }
  nodes_.push_back({std::move(value), {}});
  return nodes_.size() - 1;
}

void NrbfReader::RegisterId(std::int32_t id) {
  if (!usedIds_.insert(id).second) Fail("id " + std::to_string(id) + " is used twice");
}

void NrbfReader::OpenFrame(Frame frame) {
  // An empty object or array is complete at once, so it takes no place on the stack.
  if (frame.length == 0) return;
  // Top-level records start with an empty stack, so its size counts inline nesting only. Depth
  // that arises through references is measured later by CheckGraphShape.
  if (open_.size() >= limits_.maxDepth) Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
  open_.push_back(std::move(frame));
}

const NrbfTypeInfo& NrbfReader::SlotType() const {
  const Frame& frame = open_.back();
  return frame.metadata ? frame.metadata->memberTypes[frame.filled] : frame.itemType;
}

// Appends to the holder, so its size matches filled and a slot number stored in a fixup is also
// the index of that member or item.
void NrbfReader::Place(NrbfValue value) {
  Frame& frame = open_.back();
  const NrbfValue& holder = nodes_[frame.node].value;
  if (frame.metadata) holder.AsObject()->members.push_back({frame.metadata->memberNames[frame.filled], std::move(value)});
  else holder.AsArray()->items.push_back(std::move(value));
  ++frame.filled;
}

void NrbfReader::CloseFilledFrames() {
  while (!open_.empty() && open_.back().filled == open_.back().length) open_.pop_back();
}

void NrbfReader::ChargeElements(std::size_t count) {
  // Written as a subtraction so that the sum cannot overflow; elements_ never exceeds the limit,
  // so the difference cannot wrap. With a limit of 100 and 90 used, 10 more pass and 11 fail.
  if (count > limits_.maxElements - elements_) {
    Fail("more than " + std::to_string(limits_.maxElements) + " members and items");
  }
  elements_ += count;
}

void NrbfReader::ChargeStringBytes(std::size_t count) {
  if (count > limits_.maxStringBytes - stringBytes_) {
    Fail("more than " + std::to_string(limits_.maxStringBytes) + " bytes of strings");
  }
  stringBytes_ += count;
}

void NrbfReader::ResolveFixups() {
  for (const Fixup& fixup : fixups_) {
    const auto target = targets_.find(fixup.targetId);
    if (target == targets_.end()) {
      Fail("reference to id " + std::to_string(fixup.targetId) + ", which names no object, array or string");
    }
    CheckFixupTarget(fixup, target->second);
    // Strings hold no references and cannot take part in a cycle, so they get no edge.
    if (!target->second.isString) nodes_[fixup.node].children.push_back(target->second.index);
  }
}

void NrbfReader::CheckFixupTarget(const Fixup& fixup, const Target& target) {
  const std::string id = std::to_string(fixup.targetId);
  switch (fixup.declared.kind) {
    case NrbfBinaryType::String:
      if (!target.isString) Fail("a String slot refers to id " + id + ", which is no string");
      return;
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
    case NrbfBinaryType::PrimitiveArray: {
      const auto array = target.isString ? nullptr : nodes_[target.index].value.AsArray();
      // The item type must match exactly: a StringArray slot does not accept an array of Object,
      // even if all its items are strings.
      if (!array || array->itemType != ItemTypeFor(fixup.declared)) {
        Fail("an array slot refers to id " + id + ", which is no array of that type");
      }
      return;
    }
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
      if (target.isString) Fail("a class slot refers to id " + id + ", which is a string");
      return;
    default:
      return;
  }
}

// Refuses cycles (a value graph of shared pointers cannot hold them) and graphs
// deeper than the limit (everything that walks the graph, its destructor too,
// recurses once per level). Iterative, so a hostile graph cannot exhaust the stack.
void NrbfReader::CheckGraphShape() {
  enum : std::uint8_t { kUnseen, kOnPath, kDone };
  std::vector<std::uint8_t> state(nodes_.size(), kUnseen);
  std::vector<std::size_t> height(nodes_.size(), 0);
  std::vector<std::pair<std::size_t, std::size_t>> path;  // node, next child to visit
  for (std::size_t start = 0; start < nodes_.size(); ++start) {
    // Each node is finished once, however many references share it, so the work grows with nodes
    // and edges and not with the number of paths.
    if (state[start] != kUnseen) continue;
    state[start] = kOnPath;
    path.emplace_back(start, 0);
    while (!path.empty()) {
      const std::size_t node = path.back().first;
      const std::vector<std::size_t>& children = nodes_[node].children;
      if (path.back().second < children.size()) {
        // The position is advanced before the child is pushed, because emplace_back may move the
        // entries of path.
        const std::size_t child = children[path.back().second++];
        if (state[child] == kOnPath) Fail("a reference cycle through the objects");
        if (state[child] == kUnseen) {
          state[child] = kOnPath;
          path.emplace_back(child, 0);
        }
        continue;
      }
      // All children are done at this point, so their heights are final. If A holds B and B holds
      // C, C gets 1, B gets 2 and A gets 3, so a maxDepth of 2 fails at A.
      std::size_t nodeHeight = 1;
      for (const std::size_t child : children) nodeHeight = std::max(nodeHeight, height[child] + 1);
      if (nodeHeight > limits_.maxDepth) Fail("objects nest deeper than " + std::to_string(limits_.maxDepth));
      height[node] = nodeHeight;
      state[node] = kDone;
      path.pop_back();
    }
  }
}

void NrbfReader::LinkReferences() {
  for (const Fixup& fixup : fixups_) {
    const Target& target = targets_.at(fixup.targetId);
    NrbfValue value;
    if (target.isString) {
      // Each reference makes its own copy of the string, so each is charged. A string of 1000
      // bytes with three references counts 4000, which keeps a small stream from growing into a
      // huge graph.
      ChargeStringBytes(strings_[target.index].size());
      value = strings_[target.index];
    } else {
      // Objects and arrays are shared, not copied, so two slots that refer to one id lead to the
      // same object.
      value = nodes_[target.index].value;
    }
    const NrbfValue& holder = nodes_[fixup.node].value;
    if (const auto object = holder.AsObject()) object->members[fixup.slot].value = std::move(value);
    else holder.AsArray()->items[fixup.slot] = std::move(value);
  }
}

NrbfValue NrbfReader::Root() {
  const auto root = targets_.find(rootId_);
  if (root == targets_.end()) Fail("the root id " + std::to_string(rootId_) + " names no object, array or string");
  if (root->second.isString) return strings_[root->second.index];
  return nodes_[root->second.index].value;
}

// The offset is where reading has got to, usually just past the faulty value. For faults found
// after the loop in Parse it is the end of the stream.
void NrbfReader::Fail(const std::string& why) const {
  throw ParseError{"offset " + std::to_string(in_.Position()) + ": " + why};
}

}  // namespace eng
