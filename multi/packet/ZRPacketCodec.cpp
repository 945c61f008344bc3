/*
 * Turns packet records into JSON text and back through the records' own Fields visitors, so one
 * key list drives both directions. Pack writes the visited fields into an ordered object. UnPack
 * checks size, syntax and object form first, then visits the same keys and reads them through the
 * ReadValue overloads until one refuses. The template bodies live here, so other sources can use
 * just the record types instantiated at the end.
 */
#include "multi/packet/ZRPacketCodec.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

#include "multi/packet/ZRPacketEmoticon.h"
#include "multi/packet/ZRPacketFishID.h"
#include "multi/packet/ZRPacketHead.h"
#include "multi/packet/ZRPacketInGame.h"
#include "multi/packet/ZRPacketPlayerInfo.h"
#include "multi/packet/ZRPacketResult.h"

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers only: 1.0, 1e3 or "1" are not an int field.
template <class Int>
bool ReadInteger(const Json& value, Int& out) {
  // Must come before the signed case: is_number_integer is also true for unsigned values, and one
  // above the int64 range would wrap there. For a uint16 field, 70000 exceeds 65535 and is refused
  // instead of being cut to 4464.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(v);
    return true;
  }
  // Parsed numbers get here only with a minus sign, so -1 is refused for a uint16 field and
  // accepted for an int.
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
      return false;
    out = static_cast<Int>(v);
    return true;
  }
  return false;
}

bool ReadValue(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool ReadValue(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

// bool is integral too, but the plain overload above wins for it, so a number never fills a flag.
template <class Int>
  requires std::is_integral_v<Int>
bool ReadValue(const Json& value, Int& out) {
  return ReadInteger(value, out);
}

std::string_view TypeName(const Json& value) { return value.type_name(); }

}  // namespace

template <class T>
std::vector<std::uint8_t> ZRPacketCodec::Pack(const T& packet) {
  Json object = Json::object();
  T::Fields(packet, [&](const char* key, const auto& field) { object[key] = field; });
  // A name that is not UTF-8 (from an account) goes out with U+FFFD, never as a throw.
  const std::string text = object.dump(-1, ' ', false, Json::error_handler_t::replace);
  return {text.begin(), text.end()};
}

template <class T>
std::optional<T> ZRPacketCodec::UnPack(std::span<const std::uint8_t> bytes, std::string& error) {
  // The size is checked before parsing, so an oversized message costs no parse.
  if (bytes.size() > kMaxPacketBytes) {
    error = "packet of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
            std::to_string(kMaxPacketBytes);
    return std::nullopt;
  }
  // The parser also refuses text that is not well-formed UTF-8.
  const Json object = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (object.is_discarded()) {
    error = "packet is not JSON";
    return std::nullopt;
  }
  if (!object.is_object()) {
    error = std::string("packet is a JSON ") + std::string(TypeName(object)) + ", not an object";
    return std::nullopt;
  }
  T packet;
  bool fine = true;
  T::Fields(packet, [&](const char* key, auto& field) {
    // Fields cannot be left early, so the flag skips the remaining keys and keeps the first error.
    if (!fine) return;
    const auto found = object.find(key);
    // A missing key is no error: "{}" unpacks to type 0, slot 0, all defaults.
    if (found == object.end()) return;
    if (!ReadValue(*found, field)) {
      error = std::string("packet key ") + key + " holds a " + std::string(TypeName(*found)) +
              " that does not fit the field";
      fine = false;
    }
  });
  if (!fine) return std::nullopt;
  return packet;
}

// A new record type needs its own line here, or its Pack and UnPack calls fail to link.
#define ZR_PACKET_CODEC(T)                                                  \
  template std::vector<std::uint8_t> ZRPacketCodec::Pack<T>(const T&);      \
  template std::optional<T> ZRPacketCodec::UnPack<T>(std::span<const std::uint8_t>, std::string&);
ZR_PACKET_CODEC(ZRPacketHead)
ZR_PACKET_CODEC(ZRPacketFishID)
ZR_PACKET_CODEC(ZRPacketInGame)
ZR_PACKET_CODEC(ZRPacketPlayerInfo)
ZR_PACKET_CODEC(ZRPacketEmoticon)
ZR_PACKET_CODEC(ZRPacketResult)
#undef ZR_PACKET_CODEC
