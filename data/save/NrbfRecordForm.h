/*
 * Converts records to and from a graph of NRBF values, choosing the form of each field from its
 * type at compile time. Write and Read both walk the record through its Fields function, and
 * ToValue and ReadValue recurse into nested records, optionals and vectors. Their branches mirror
 * each other, so a form changed on one side must change on the other. Reading hands a path down
 * for its messages, and a failed check throws, leaving the fields read before it already changed.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/bundle/DateTime.h"
#include "data/bundle/ReadOnlyField.h"
#include "engine/formats/NrbfArray.h"
#include "engine/formats/NrbfList.h"
#include "engine/formats/NrbfObject.h"
#include "engine/formats/NrbfValue.h"

// A record that lists its fields (Fields(self, visit) and TypeName) as an MS-NRBF object
// graph: class records with primitive and string members, primitive and string arrays
// for the array fields, the generic list for lists of texts and of records. Date-times
// are kept as their 64-bit date code. Reading checks every member's type and throws
// std::runtime_error on a mismatch; a member the stream lacks keeps its value.
class NrbfRecordForm {
 public:
  // Written with each record and with the type of a record list; Read compares only the class
  // name.
  static constexpr const char* kLibrary = "Tarnwick";

  template <class Record>
  static eng::NrbfValue Write(const Record& record) {
    auto object = std::make_shared<eng::NrbfObject>();
    object->className = Record::TypeName;
    object->libraryName = kLibrary;
    // The order in which Fields visits is the order of the members in the written object. Reading
    // finds them by name instead.
    Record::Fields(record, [&](const char* name, const auto& field) { AddMember(*object, name, field); });
    return object;
  }

  template <class Record>
  static void Read(const eng::NrbfValue& value, Record& record, const std::string& where) {
    const auto object = value.AsObject();
    Require(object != nullptr, where, "an object");
    Require(object->className == Record::TypeName, where, std::string("a ") + Record::TypeName);
    // Lookup starts from the record's own fields, so extra members in the stream are ignored.
    Record::Fields(record, [&](const char* name, auto&& field) {
      // The path grows on the way down: member "list" of "A" becomes "A.list", and its third
      // element "A.list[2]".
      if (const eng::NrbfValue* member = object->Find(name)) ReadValue(*member, field, where + "." + name);
    });
  }

 private:
  // A type counts as a record when it has a TypeName member, which Write and Read also use as the
  // class name.
  template <class T>
  static constexpr bool IsRecord = requires { T::TypeName; };

  template <class T>
  static void AddMember(eng::NrbfObject& object, const char* name, const T& field) {
    object.members.push_back({name, ToValue(field)});
  }
  template <class T>
  static void AddMember(eng::NrbfObject&, const char*, const ReadOnlyField<T>&) {}  // computed, not a field

  template <class T>
  static eng::NrbfValue ToValue(const T& value) {
    if constexpr (IsRecord<T>) {
      return Write(value);
    } else if constexpr (std::is_enum_v<T>) {
      // Enums are kept as Int32 whatever their underlying type, and ReadValue asks for exactly
      // that type.
      return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return value.ToBinary();
    } else {
      return value;
    }
  }
  template <class T>
  static eng::NrbfValue ToValue(const std::optional<T>& value) {
    // An empty optional is written as a null member, not left out. The difference matters on
    // reading: null clears the field, while an absent member leaves it alone.
    return value ? ToValue(*value) : eng::NrbfValue();
  }
  template <class T>
  static eng::NrbfValue ToValue(const std::vector<T>& values) {
    std::vector<eng::NrbfValue> items;
    // A std::vector<bool> may yield a proxy instead of a bool; the cast gives ToValue the real
    // element type to choose by.
    for (const auto& value : values) items.push_back(ToValue(static_cast<const T&>(value)));
    // The element type picks the container: std::string and records make a generic list, anything
    // else an array. A vector of std::optional<std::string> thus becomes a string array whose
    // items may be null. Items must make the same choice.
    if constexpr (std::is_same_v<T, std::string>) {
      return eng::NrbfList::Make(eng::NrbfTypeInfo::String(), std::move(items));
    } else if constexpr (IsRecord<T>) {
      return eng::NrbfList::Make(eng::NrbfTypeInfo::Class(T::TypeName, kLibrary), std::move(items));
    } else {
      return std::make_shared<eng::NrbfArray>(eng::NrbfArray{ItemType<T>(), std::move(items)});
    }
  }

  template <class T>
  static eng::NrbfTypeInfo ItemType() {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return eng::NrbfTypeInfo::String();
    } else {
      // Asks a default-constructed value for its type, so an empty array is typed too. The
      // dereference relies on T being a type that NrbfValue holds as a primitive.
      return eng::NrbfTypeInfo::Primitive(*eng::NrbfValue(T{}).PrimitiveType());
    }
  }

  template <class T>
  static void ReadValue(const eng::NrbfValue& value, T& field, const std::string& where) {
    if constexpr (IsRecord<T>) {
      Read(value, field, where);
    } else if constexpr (std::is_enum_v<T>) {
      field = static_cast<T>(Get<std::int32_t>(value, where));
    } else if constexpr (std::is_same_v<T, DateTime>) {
      const auto date = DateTime::FromBinary(Get<std::int64_t>(value, where));
      // Must come before the dereference below, since FromBinary can give nothing.
      Require(date.has_value(), where, "a date code");
      field = *date;
    } else {
      field = Get<T>(value, where);
    }
  }
  // A computed field is skipped even if the stream has a member of that name.
  template <class T>
  static void ReadValue(const eng::NrbfValue&, ReadOnlyField<T>&, const std::string&) {}
  template <class T>
  static void ReadValue(const eng::NrbfValue& value, std::optional<T>& field, const std::string& where) {
    if (value.IsNull()) {
      field.reset();
      return;
    }
    // Reads into a separate value first, so a mismatch throws before the field is touched.
    T inner{};
    ReadValue(value, inner, where);
    field = std::move(inner);
  }
  template <class T>
  static void ReadValue(const eng::NrbfValue& value, std::vector<T>& field, const std::string& where) {
    const std::vector<eng::NrbfValue> items = Items<T>(value, where);
    // Elements are collected apart and replace the old contents only once all have been read;
    // nothing is appended to what the field held.
    std::vector<T> read;
    for (std::size_t i = 0; i < items.size(); ++i) {
      T element{};
      ReadValue(items[i], element, where + "[" + std::to_string(i) + "]");
      read.push_back(std::move(element));
    }
    field = std::move(read);
  }

  template <class T>
  static std::vector<eng::NrbfValue> Items(const eng::NrbfValue& value, const std::string& where) {
    if constexpr (std::is_same_v<T, std::string> || IsRecord<T>) {
      const auto object = value.AsObject();
      Require(object && eng::NrbfList::IsList(*object), where, "a list");
      std::string error;
      auto items = eng::NrbfList::Items(*object, error);
      // Items fills error when it gives nothing, so the message carries the list's own reason.
      Require(items.has_value(), where, "a sound list (" + error + ")");
      return *items;
    } else {
      const auto array = value.AsArray();
      Require(array != nullptr, where, "an array");
      return array->items;
    }
  }

  template <class T>
  static T Get(const eng::NrbfValue& value, const std::string& where) {
    // std::get_if matches the exact type and converts nothing: a member held as Int32 does not
    // fill a 64-bit field.
    const T* held = std::get_if<T>(&value);
    Require(held != nullptr, where, "of its field's type");
    return *held;
  }

  // The parameter what completes the sentence, as in "binary save: A.list is not an array".
  static void Require(bool holds, const std::string& where, const std::string& what) {
    if (!holds) throw std::runtime_error("binary save: " + where + " is not " + what);
  }
};
