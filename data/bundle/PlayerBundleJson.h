#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/bundle/PlayerBundleHeader.h"
#include "data/bundle/PlayerBundleJsonFields.h"
#include "data/bundle/PlayerBundleV1.h"

// The bundle's JSON form: every field by name in declaration order (ordered JSON),
// texts as strings or null, floats always with a decimal point, enums as numbers and
// date-times as ISO 8601. Reading overwrites a constructed bundle field by field; a
// field of the wrong type or a text that is not JSON throws std::runtime_error.
class PlayerBundleJson {
 public:
  static nlohmann::ordered_json ToJson(const PlayerBundleV1& bundle);
  // One line, no indentation.
  static std::string ToText(const PlayerBundleV1& bundle);
  static PlayerBundleHeader ReadHeader(std::string_view text);
  static void Read(std::string_view text, PlayerBundleV1& bundle);

  // One group record as an object, fields in declaration order.
  template <class Group>
  static nlohmann::ordered_json GroupToJson(const Group& group) {
    return PlayerBundleJsonFields::Write(group);
  }
};
