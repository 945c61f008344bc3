#include "engine/formats/NrbfList.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/formats/NrbfArray.h"

namespace eng {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string QualifiedItemName(const NrbfTypeInfo& itemType) {
  const std::string system(kSystemLibrary);
  switch (itemType.kind) {
    case NrbfBinaryType::Primitive: return std::string(NrbfPrimitiveSystemName(itemType.primitive)) + ", " + system;
    case NrbfBinaryType::String: return "System.String, " + system;
    case NrbfBinaryType::Object: return "System.Object, " + system;
    case NrbfBinaryType::SystemClass: return itemType.className + ", " + system;
    case NrbfBinaryType::Class: return itemType.className + ", " + itemType.libraryName;
    default: throw std::invalid_argument("NrbfList: lists of arrays are not supported");
  }
}

NrbfValue ZeroOf(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean: return false;
    case NrbfPrimitiveType::Byte: return std::uint8_t{0};
    case NrbfPrimitiveType::Double: return 0.0;
    case NrbfPrimitiveType::Int16: return std::int16_t{0};
    case NrbfPrimitiveType::Int32: return std::int32_t{0};
    case NrbfPrimitiveType::Int64: return std::int64_t{0};
    case NrbfPrimitiveType::Single: return 0.0f;
    case NrbfPrimitiveType::UInt16: return std::uint16_t{0};
    case NrbfPrimitiveType::UInt32: return std::uint32_t{0};
    case NrbfPrimitiveType::UInt64: return std::uint64_t{0};
  }
  return {};
}

// The framework grows a list from 0 to 4 and then doubles it.
std::size_t CapacityFor(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

}  // namespace

NrbfValue NrbfList::Make(const NrbfTypeInfo& itemType, std::vector<NrbfValue> items) {
  const std::string className = std::string(kListPrefix) + QualifiedItemName(itemType) + std::string(kListSuffix);
  if (items.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::invalid_argument("NrbfList: too many items");
  }
  const auto count = static_cast<std::int32_t>(items.size());
  const NrbfValue unused = itemType.kind == NrbfBinaryType::Primitive ? ZeroOf(itemType.primitive) : NrbfValue{};
  auto backing = std::make_shared<NrbfArray>(NrbfArray{itemType, std::move(items)});
  backing->items.resize(CapacityFor(backing->items.size()), unused);

  auto list = std::make_shared<NrbfObject>();
  list->className = className;
  list->members = {{"_items", backing}, {"_size", count}, {"_version", count}};
  return list;
}

bool NrbfList::IsList(const NrbfObject& object) {
  const std::string_view name = object.className;
  return object.libraryName.empty() && name.size() > kListPrefix.size() + kListSuffix.size() &&
         name.starts_with(kListPrefix) && name.ends_with(kListSuffix);
}

std::optional<std::vector<NrbfValue>> NrbfList::Items(const NrbfObject& list, std::string& error) {
  if (!IsList(list)) {
    error = "not a generic list: " + list.className;
    return std::nullopt;
  }
  const NrbfValue* items = list.Find("_items");
  const NrbfValue* size = list.Find("_size");
  const std::shared_ptr<NrbfArray> backing = items ? items->AsArray() : nullptr;
  const std::int32_t* count = size ? std::get_if<std::int32_t>(size) : nullptr;
  if (!backing || !count) {
    error = "list without an _items array or an Int32 _size";
    return std::nullopt;
  }
  if (*count < 0 || static_cast<std::size_t>(*count) > backing->items.size()) {
    error = "list _size " + std::to_string(*count) + " does not fit its " +
            std::to_string(backing->items.size()) + " slots";
    return std::nullopt;
  }
  return std::vector<NrbfValue>(backing->items.begin(), backing->items.begin() + *count);
}

}  // namespace eng
