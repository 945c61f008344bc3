#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A packet on the wire: the UTF-8 text of one JSON object, the head's keys first, then the
// record's own keys in their order. A reader matches keys by name, skips keys it does not know
// and leaves a missing one at its default; anything else is refused with the reason.
class ZRPacketCodec {
 public:
  // The longest message read: well above the largest packet the game sends (a player info with a
  // 13-character name), far below what would let a peer make the game parse megabytes.
  static constexpr std::size_t kMaxPacketBytes = 2048;

  template <class T>
  static std::vector<std::uint8_t> Pack(const T& packet);

  // Empty when the bytes are not a packet of this form; `error` then says why.
  template <class T>
  static std::optional<T> UnPack(std::span<const std::uint8_t> bytes, std::string& error);
};
