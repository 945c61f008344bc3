#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace eng {

// Bounds-checked reads from a byte buffer. Every read returns false, and leaves
// the position where it was, when too few bytes remain.
class LittleEndianReader {
 public:
  explicit LittleEndianReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }

  bool ReadU8(std::uint8_t& value);
  bool ReadI32(std::int32_t& value);
  // Unsigned little-endian integer of 1, 2, 4 or 8 bytes.
  bool ReadUnsigned(std::size_t size, std::uint64_t& value);
  // Variable-length count: 7 bits per byte, at most 5 bytes, at most 2^31 - 1.
  bool ReadVarLength(std::uint32_t& value);
  bool ReadText(std::size_t size, std::string& text);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace eng
