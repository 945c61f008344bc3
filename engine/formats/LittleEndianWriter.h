#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Appends little-endian values to a growing byte buffer.
class LittleEndianWriter {
 public:
  void WriteU8(std::uint8_t value) { bytes_.push_back(value); }
  void WriteI32(std::int32_t value) { WriteUnsigned(4, static_cast<std::uint32_t>(value)); }
  // The low size bytes of value, least significant first.
  void WriteUnsigned(std::size_t size, std::uint64_t value);
  // 7 bits per byte, shortest form; value must be at most 2^31 - 1.
  void WriteVarLength(std::uint32_t value);
  void WriteText(std::string_view text);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace eng
