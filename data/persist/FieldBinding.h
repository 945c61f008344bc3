/*
 * Turns pointers to members into a uniform get, set and count, so that a table of unlike fields
 * can move its values through one variant type. The factories capture the pointers in lambdas, and
 * the private helpers convert both ways: ToValue picks the variant alternative from the field's
 * type, and Assign expects a matching one back. The bundle is passed in on each call, so a binding
 * made by Of or Elements can serve many bundles.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "data/persist/EntryValue.h"

// Reads and writes one bundle field (or one element of an array field) as an
// EntryValue. Whole numbers are narrowed to the field's type when written back.
struct FieldBinding {
  std::function<EntryValue(const PlayerBundleV1&, std::size_t index)> get;
  std::function<void(PlayerBundleV1&, std::size_t index, const EntryValue&)> set;
  // Elements of an array field; 0 for a single field.
  std::function<std::size_t(const PlayerBundleV1&)> count;

  template <class Group, class Field>
  static FieldBinding Of(Group PlayerBundleV1::*group, Field Group::*field) {
    return {[=](const PlayerBundleV1& b, std::size_t) { return ToValue(b.*group.*field); },
            [=](PlayerBundleV1& b, std::size_t, const EntryValue& v) { Assign(b.*group.*field, v); },
            [](const PlayerBundleV1&) { return std::size_t{0}; }};
  }

  template <class Group, class Array>
  static FieldBinding Elements(Group PlayerBundleV1::*group, Array Group::*field) {
    return {[=](const PlayerBundleV1& b, std::size_t i) { return ToValue(Element(Vector(b.*group.*field), i)); },
            [=](PlayerBundleV1& b, std::size_t i, const EntryValue& v) { AssignElement(Vector(b.*group.*field), i, v); },
            [=](const PlayerBundleV1& b) { return Size(b.*group.*field); }};
  }

  // A value outside the bundle (the secure store's user id and name).
  static FieldBinding OfText(std::string* text) {
    // Holds the bare pointer and ignores the bundle, so the string must outlive the binding, and
    // whichever bundle is passed, the same text is read and written.
    return {[=](const PlayerBundleV1&, std::size_t) { return EntryValue(*text); },
            [=](PlayerBundleV1&, std::size_t, const EntryValue& v) { Assign(*text, v); },
            [](const PlayerBundleV1&) { return std::size_t{0}; }};
  }

 private:
  template <class T>
  static EntryValue ToValue(const T& value) {
    // bool has to be tested before the integral branch because it counts as an integral type too;
    // sent out as an int64_t, it would make the std::get<bool> in Assign throw.
    if constexpr (std::is_same_v<T, bool>) {
      return value;
    } else if constexpr (std::is_same_v<T, float>) {
      return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return value.value_or(std::string());
    } else {
      return value;
    }
  }

  // The variant must hold the alternative this field type expects; otherwise std::get throws
  // std::bad_variant_access and the field keeps its value.
  template <class T>
  static void Assign(T& field, const EntryValue& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
      field = std::get<T>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      field = static_cast<T>(std::get<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // An absent string is read out as empty text, so after a round trip it comes back present
      // and empty.
      field = std::get<std::string>(value);
    } else {
      static_assert(std::is_same_v<T, DateTime>, "no stored form for this field type");
      // Dates come in ready-made or as text; text that ParseText rejects leaves the field as it
      // was.
      if (const auto* date = std::get_if<DateTime>(&value)) {
        field = *date;
      } else if (const auto parsed = DateTime::ParseText(std::get<std::string>(value))) {
        field = *parsed;
      }
    }
  }

  template <class T>
  static std::vector<T>& Vector(std::vector<T>& values) {
    return values;
  }
  template <class T>
  static const std::vector<T>& Vector(const std::vector<T>& values) {
    return values;
  }
  // An absent array has no elements: indexing it is the caller's out-of-range error.
  template <class T>
  static std::vector<T>& Vector(std::optional<std::vector<T>>& values) {
    if (!values) throw std::out_of_range("the bundle's array is absent (made without GenerateNew)");
    return *values;
  }
  template <class T>
  static const std::vector<T>& Vector(const std::optional<std::vector<T>>& values) {
    if (!values) throw std::out_of_range("the bundle's array is absent (made without GenerateNew)");
    return *values;
  }
  template <class T>
  static std::size_t Size(const std::vector<T>& values) {
    return values.size();
  }
  // Counting an absent array gives 0 where Vector throws, so a loop up to count doesn't touch it.
  template <class T>
  static std::size_t Size(const std::optional<std::vector<T>>& values) {
    return values ? values->size() : 0;
  }
  template <class T>
  static T Element(const std::vector<T>& values, std::size_t index) {
    return values.at(index);
  }
  template <class T>
  static void AssignElement(std::vector<T>& values, std::size_t index, const EntryValue& value) {
    // Works on a copy because vector<bool>::at returns a proxy that can't bind to the T& of
    // Assign. A bad index throws here, before anything changes.
    T element = values.at(index);
    Assign(element, value);
    values.at(index) = element;
  }
};
