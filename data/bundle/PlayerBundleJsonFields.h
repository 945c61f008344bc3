#pragma once
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bundle/DateTime.h"
#include "data/bundle/ReadOnlyField.h"

// Turns one field into its JSON value and back; records that list their fields
// (Fields(self, visit)) become nested objects.
class PlayerBundleJsonFields {
 public:
  using Json = nlohmann::ordered_json;

  template <class T>
  static Json Write(const T& value) {
    if constexpr (HasFields<T>) {
      Json object = Json::object();
      T::Fields(value, [&](const char* name, const auto& field) { object[name] = Write(field); });
      return object;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return Shortest(value);
    } else {
      return value;
    }
  }
  static Json Write(const DateTime& value) { return value.ToIso8601(); }
  template <class T>
  static Json Write(const ReadOnlyField<T>& field) {
    return Write(field.value);
  }
  template <class T>
  static Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json(nullptr);
  }
  template <class T>
  static Json Write(const std::vector<T>& values) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(Write(static_cast<const T&>(value)));
    return array;
  }

  // One line; text that is not UTF-8 (a name from outside) is written with U+FFFD, not refused.
  static std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

  template <class T>
  static void Read(const Json& json, T& value, const std::string& name) {
    if constexpr (HasFields<T>) {
      Require(json.is_object(), name, "an object");
      T::Fields(value, [&](const char* field, auto&& target) {
        const auto it = json.find(field);
        if (it != json.end()) Read(*it, target, name + "." + field);
      });
    } else if constexpr (std::is_same_v<T, bool>) {
      Require(json.is_boolean(), name, "true or false");
      value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(Whole<std::underlying_type_t<T>>(json, name));
    } else if constexpr (std::is_integral_v<T>) {
      value = Whole<T>(json, name);
    } else if constexpr (std::is_floating_point_v<T>) {
      Require(json.is_number(), name, "a number");
      value = static_cast<T>(json.get<double>());
    } else {
      static_assert(std::is_same_v<T, std::string>, "no JSON form for this field type");
      Require(json.is_string(), name, "a string");
      value = json.get<std::string>();
    }
  }
  static void Read(const Json& json, DateTime& value, const std::string& name) {
    Require(json.is_string(), name, "a date-time string");
    const auto parsed = DateTime::ParseIso8601(json.get_ref<const std::string&>());
    Require(parsed.has_value(), name, "an ISO 8601 date-time");
    value = *parsed;
  }
  template <class T>
  static void Read(const Json&, ReadOnlyField<T>&, const std::string&) {}
  template <class T>
  static void Read(const Json& json, std::optional<T>& value, const std::string& name) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    T inner{};
    Read(json, inner, name);
    value = std::move(inner);
  }
  template <class T>
  static void Read(const Json& json, std::vector<T>& values, const std::string& name) {
    Require(json.is_array(), name, "an array");
    std::vector<T> read;
    for (std::size_t i = 0; i < json.size(); ++i) {
      T element{};
      Read(json[i], element, name + "[" + std::to_string(i) + "]");
      read.push_back(std::move(element));
    }
    values = std::move(read);
  }

 private:
  template <class T>
  static constexpr bool HasFields = requires(T& t) { T::Fields(t, [](const char*, auto&&) {}); };

  // The double nearest to the float's shortest decimal text, so 0.1f writes as 0.1.
  static double Shortest(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = 0;
    std::from_chars(text, end, result);
    return result;
  }

  template <class T>
  static T Whole(const Json& json, const std::string& name) {
    Require(json.is_number_integer(), name, "a whole number");
    if (json.is_number_unsigned()) {
      const auto number = json.get<std::uint64_t>();
      Require(number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()), name, "in range");
      return static_cast<T>(number);
    }
    const auto number = json.get<std::int64_t>();
    Require(number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                (number < 0 || static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())),
            name, "in range");
    return static_cast<T>(number);
  }

  static void Require(bool holds, const std::string& name, const char* what) {
    if (!holds) throw std::runtime_error("bundle field " + name + " is not " + what);
  }
};
