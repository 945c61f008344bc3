/*
 * Turns a value graph into bytes with a work queue. Write queues the root; each object or array
 * taken from the queue writes its own record and queues the containers it meets for the first
 * time. Containers, strings and libraries draw their ids from one counter, so an id names one
 * record in the whole stream. A library record may not land inside another record, so library ids
 * are asked for before a record begins. A refusal throws, and the partial output goes away with
 * the local writer.
 */
#include "engine/formats/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <variant>
#include <limits>
#include <stdexcept>

#include "engine/formats/NrbfArray.h"
#include "engine/formats/NrbfObject.h"
#include "engine/formats/NrbfRecordType.h"
#include "engine/formats/Utf8.h"

namespace eng {
namespace {

// Counts go out as signed 32-bit numbers, so this is the largest one that fits.
constexpr std::size_t kMaxCount = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void Refuse(const std::string& why) { throw std::invalid_argument("NrbfWriter: " + why); }

// Gives the declared type of a member that holds an array. Class items have no array kind of their
// own: items of class "Foo" in library "L" make the member a Class "Foo[]" in "L".
NrbfTypeInfo ArrayTypeOf(const NrbfTypeInfo& itemType) {
  switch (itemType.kind) {
    case NrbfBinaryType::Primitive: return NrbfTypeInfo::PrimitiveArray(itemType.primitive);
    case NrbfBinaryType::String: return NrbfTypeInfo::StringArray();
    case NrbfBinaryType::Object: return NrbfTypeInfo::ObjectArray();
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class: return NrbfTypeInfo::Class(itemType.className + "[]", itemType.libraryName);
    default: Refuse("arrays of arrays are not supported");
  }
}

// The type comes from the value at hand, so a member that is null in one object and a string in
// the next gives two different shapes, each with its own metadata.
NrbfTypeInfo DeclaredTypeOf(const NrbfValue& value) {
  if (const auto primitive = value.PrimitiveType()) return NrbfTypeInfo::Primitive(*primitive);
  if (value.AsString()) return NrbfTypeInfo::String();
  if (const auto object = value.AsObject()) return NrbfTypeInfo::Class(object->className, object->libraryName);
  if (const auto array = value.AsArray()) return ArrayTypeOf(array->itemType);
  return NrbfTypeInfo::Object();  // null, or an object or array pointer that is empty
}

// The address serves as the identity of an object or array. Two equal objects at different
// addresses get two records, while one object shared by two members gets one. The graph under the
// root stays alive during Write, so an address is not reused.
const void* ContainerOf(const NrbfValue& value) {
  if (const auto object = value.AsObject()) return object.get();
  if (const auto array = value.AsArray()) return array.get();
  return nullptr;
}

void Put(LittleEndianWriter& out, NrbfRecordType type) { out.WriteU8(static_cast<std::uint8_t>(type)); }

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfValue& root) {
  NrbfWriter writer;
  const std::string* text = root.AsString();
  // IsNull also catches an empty object or array pointer, so a root that is not text has a
  // container from here on.
  if (root.IsNull() || root.PrimitiveType()) Refuse("the root must be an object, an array or a string");
  writer.WriteHeader();
  if (text) {
    writer.WriteStringSlot(*text);
  } else {
    // The header names 1 as the root id, so the root has to draw the first id. A string root does
    // the same inside WriteStringSlot.
    writer.containerIds_.emplace(ContainerOf(root), writer.NextId());
    writer.pending_.push_back(root);
  }
  while (!writer.pending_.empty()) {
    const NrbfValue next = std::move(writer.pending_.front());
    writer.pending_.pop_front();
    // The lookup cannot miss, because an id is stored before its container is queued.
    const std::int32_t id = writer.containerIds_.at(ContainerOf(next));
    if (const auto object = next.AsObject()) writer.WriteObject(*object, id);
    else writer.WriteArray(*next.AsArray(), id);
  }
  Put(writer.out_, NrbfRecordType::MessageEnd);
  return writer.out_.Take();
}

void NrbfWriter::WriteHeader() {
  Put(out_, NrbfRecordType::SerializationHeader);
  out_.WriteI32(1);   // root id
  out_.WriteI32(-1);  // no remoting headers
  out_.WriteI32(1);   // major version
  out_.WriteI32(0);   // minor version
}

void NrbfWriter::WriteObject(const NrbfObject& object, std::int32_t id) {
  ClassShape shape{object.className, object.libraryName, {}, {}};
  for (const NrbfMember& member : object.members) {
    shape.memberNames.push_back(member.name);
    shape.memberTypes.push_back(DeclaredTypeOf(member.value));
  }
  // LibraryId writes a record when a name is new. Doing that for the class and its members now
  // means the later calls, made in the middle of the class record, only look ids up.
  if (!object.libraryName.empty()) LibraryId(object.libraryName);
  for (const NrbfTypeInfo& type : shape.memberTypes) EnsureLibraryFor(type);

  // Shapes match only if class, library, member names and member types agree, in the same order.
  const auto earlier = std::find_if(writtenShapes_.begin(), writtenShapes_.end(),
                                    [&](const auto& written) { return written.first == shape; });
  if (earlier != writtenShapes_.end()) {
    Put(out_, NrbfRecordType::ClassWithId);
    out_.WriteI32(id);
    // The id of the first object written with this shape stands for its metadata.
    out_.WriteI32(earlier->second);
  } else {
    WriteClassMetadata(shape, id);
    writtenShapes_.emplace_back(std::move(shape), id);
  }
  // Member values carry no names, so they must follow in the order the metadata lists them.
  for (const NrbfMember& member : object.members) WriteMemberValue(member.value);
}

// All the kind bytes come first, then the extra details of all members. For an Int32 and a String
// member that is two kind bytes, then one primitive type byte for the Int32 and nothing for the
// String.
void NrbfWriter::WriteClassMetadata(const ClassShape& shape, std::int32_t id) {
  const bool system = shape.libraryName.empty();
  Put(out_, system ? NrbfRecordType::SystemClassWithMembersAndTypes : NrbfRecordType::ClassWithMembersAndTypes);
  out_.WriteI32(id);
  WriteName(shape.className);
  WriteCount(shape.memberNames.size());
  for (const std::string& name : shape.memberNames) WriteName(name);
  for (const NrbfTypeInfo& type : shape.memberTypes) out_.WriteU8(static_cast<std::uint8_t>(type.kind));
  for (const NrbfTypeInfo& type : shape.memberTypes) WriteTypeInfo(type);
  if (!system) out_.WriteI32(LibraryId(shape.libraryName));
}

void NrbfWriter::WriteArray(const NrbfArray& array, std::int32_t id) {
  switch (array.itemType.kind) {
    case NrbfBinaryType::Primitive:
      WritePrimitiveArray(array, id);
      return;
    case NrbfBinaryType::String:
    case NrbfBinaryType::Object:
      Put(out_, array.itemType.kind == NrbfBinaryType::String ? NrbfRecordType::ArraySingleString
                                                              : NrbfRecordType::ArraySingleObject);
      out_.WriteI32(id);
      WriteCount(array.items.size());
      break;
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
      // As in WriteObject, a new library record has to be out before this record starts.
      EnsureLibraryFor(array.itemType);
      Put(out_, NrbfRecordType::BinaryArray);
      out_.WriteI32(id);
      out_.WriteU8(0);  // single dimension, lower bound 0
      out_.WriteI32(1);  // rank
      WriteCount(array.items.size());
      out_.WriteU8(static_cast<std::uint8_t>(array.itemType.kind));
      WriteTypeInfo(array.itemType);
      break;
    default:
      Refuse("arrays of arrays are not supported");
  }
  WriteSlots(array);
}

void NrbfWriter::WritePrimitiveArray(const NrbfArray& array, std::int32_t id) {
  Put(out_, NrbfRecordType::ArraySinglePrimitive);
  out_.WriteI32(id);
  WriteCount(array.items.size());
  out_.WriteU8(static_cast<std::uint8_t>(array.itemType.primitive));
  for (const NrbfValue& item : array.items) {
    // Items are packed without type marks, so each must have exactly the declared type. A null has
    // no primitive type and is refused here too.
    if (item.PrimitiveType() != array.itemType.primitive) Refuse("an item does not fit its primitive array");
    WriteRawPrimitive(item);
  }
}

// Consecutive nulls become one null run, as the framework writes them.
void NrbfWriter::WriteSlots(const NrbfArray& array) {
  // Nulls are only counted until another item or the end is reached. The items null, null, "a",
  // null become a run of 2, the string and a run of 1.
  std::size_t nulls = 0;
  for (const NrbfValue& item : array.items) {
    if (item.IsNull()) {
      ++nulls;
      continue;
    }
    WriteNullRun(nulls);
    nulls = 0;
    WriteSlotValue(item, array.itemType);
  }
  // Writes the nulls at the end of the array; with none pending it writes nothing.
  WriteNullRun(nulls);
}

// A primitive goes out bare because the class metadata already names its type. Nulls are written
// one by one here, since runs are used for array items only.
void NrbfWriter::WriteMemberValue(const NrbfValue& value) {
  if (value.PrimitiveType()) WriteRawPrimitive(value);
  else if (const std::string* text = value.AsString()) WriteStringSlot(*text);
  else if (ContainerOf(value)) WriteReference(value);
  else Put(out_, NrbfRecordType::ObjectNull);
}

void NrbfWriter::WriteSlotValue(const NrbfValue& value, const NrbfTypeInfo& itemType) {
  // Object arrays take any value. Class arrays take any object or array without comparing class
  // names, as the item's own record states its class. Nulls do not get here; WriteSlots counts
  // them.
  const bool fits = itemType.kind == NrbfBinaryType::Object ||
                    (itemType.kind == NrbfBinaryType::String ? value.AsString() != nullptr
                                                             : ContainerOf(value) != nullptr);
  if (!fits) Refuse("an item does not fit its array's item type");
  if (const auto primitive = value.PrimitiveType()) {
    // Only an Object array reaches this branch, and it declares no primitive type, so the item
    // brings its own type byte.
    Put(out_, NrbfRecordType::MemberPrimitiveTyped);
    out_.WriteU8(static_cast<std::uint8_t>(*primitive));
    WriteRawPrimitive(value);
  } else if (const std::string* text = value.AsString()) {
    WriteStringSlot(*text);
  } else {
    WriteReference(value);
  }
}

// Picks the shortest form: one null takes 1 byte, 2 to 255 take 2 bytes, and 256 or more take 5.
void NrbfWriter::WriteNullRun(std::size_t count) {
  if (count == 0) return;
  if (count == 1) {
    Put(out_, NrbfRecordType::ObjectNull);
  } else if (count < 256) {
    Put(out_, NrbfRecordType::ObjectNullMultiple256);
    out_.WriteU8(static_cast<std::uint8_t>(count));
  } else {
    Put(out_, NrbfRecordType::ObjectNullMultiple);
    WriteCount(count);
  }
}

// Equal strings share one record: the first is written in place, later ones refer to it.
void NrbfWriter::WriteStringSlot(const std::string& text) {
  // Strings are matched by content, unlike objects and arrays, which are matched by address.
  if (const auto known = stringIds_.find(text); known != stringIds_.end()) {
    Put(out_, NrbfRecordType::MemberReference);
    out_.WriteI32(known->second);
    return;
  }
  if (!Utf8::IsValid(text)) Refuse("a string is not valid UTF-8");
  const std::int32_t id = NextId();
  Put(out_, NrbfRecordType::BinaryObjectString);
  out_.WriteI32(id);
  WriteText(text);
  stringIds_.emplace(text, id);
}

// An object or array gets its id when first referred to; its record follows later.
void NrbfWriter::WriteReference(const NrbfValue& value) {
  const void* container = ContainerOf(value);
  // The 0 is a placeholder that is replaced at once for a new container. Entering it before its
  // record is written means that further references find the id, so an object used three times is
  // queued once and referred to three times.
  auto [entry, isNew] = containerIds_.try_emplace(container, 0);
  if (isNew) {
    entry->second = NextId();
    pending_.push_back(value);
  }
  Put(out_, NrbfRecordType::MemberReference);
  out_.WriteI32(entry->second);
}

// Writes what a kind byte leaves open. A Class type needs its library to be known already, or the
// library record would land in the middle of the current one.
void NrbfWriter::WriteTypeInfo(const NrbfTypeInfo& type) {
  switch (type.kind) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      out_.WriteU8(static_cast<std::uint8_t>(type.primitive));
      break;
    case NrbfBinaryType::SystemClass:
      WriteName(type.className);
      break;
    case NrbfBinaryType::Class:
      WriteName(type.className);
      out_.WriteI32(LibraryId(type.libraryName));
      break;
    default:
      break;  // String, Object and the other array kinds carry nothing more
  }
}

void NrbfWriter::WriteRawPrimitive(const NrbfValue& value) {
  // The value must be a primitive; for anything else there is no type to take.
  const NrbfPrimitiveType type = *value.PrimitiveType();
  const std::size_t size = NrbfPrimitiveSize(type);
  std::visit(
      [&](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // Floats pass on their bit pattern, as a plain cast would turn 1.5 into 1. Integers are
        // widened: an Int16 of -2 becomes 0xFFFFFFFFFFFFFFFE, whose low two bytes are still its
        // own.
        if constexpr (std::is_same_v<Held, float>) out_.WriteUnsigned(size, std::bit_cast<std::uint32_t>(held));
        else if constexpr (std::is_same_v<Held, double>) out_.WriteUnsigned(size, std::bit_cast<std::uint64_t>(held));
        else if constexpr (std::is_integral_v<Held>) out_.WriteUnsigned(size, static_cast<std::uint64_t>(held));
      },
      static_cast<const NrbfValue::variant&>(value));
}

void NrbfWriter::WriteName(const std::string& text) {
  if (!Utf8::IsValid(text)) Refuse("a name is not valid UTF-8");
  WriteText(text);
}

void NrbfWriter::WriteText(const std::string& text) {
  // The length prefix counts bytes, not characters. The check also keeps the cast below from
  // cutting the size short.
  if (text.size() > kMaxCount) Refuse("a string longer than 2^31 - 1 bytes");
  out_.WriteVarLength(static_cast<std::uint32_t>(text.size()));
  out_.WriteText(text);
}

void NrbfWriter::WriteCount(std::size_t count) {
  if (count > kMaxCount) Refuse("more than 2^31 - 1 members or items");
  out_.WriteI32(static_cast<std::int32_t>(count));
}

void NrbfWriter::EnsureLibraryFor(const NrbfTypeInfo& type) {
  if (type.kind == NrbfBinaryType::Class) LibraryId(type.libraryName);
}

// A library record goes out just before the first record that needs it.
std::int32_t NrbfWriter::LibraryId(const std::string& libraryName) {
  // A known name costs nothing; a new one writes a record as a side effect, so a first call must
  // come between records.
  if (const auto known = libraryIds_.find(libraryName); known != libraryIds_.end()) return known->second;
  const std::int32_t id = NextId();
  Put(out_, NrbfRecordType::BinaryLibrary);
  out_.WriteI32(id);
  WriteName(libraryName);
  libraryIds_.emplace(libraryName, id);
  return id;
}

std::int32_t NrbfWriter::NextId() {
  // Tested before the increment, so the counter cannot overflow. It starts at 0, which makes the
  // first id 1.
  if (lastId_ == std::numeric_limits<std::int32_t>::max()) Refuse("more than 2^31 - 1 records");
  return ++lastId_;
}

}  // namespace eng
