#include "engine/formats/LittleEndianReader.h"

namespace eng {

bool LittleEndianReader::ReadU8(std::uint8_t& value) {
  if (Remaining() < 1) return false;
  value = bytes_[position_++];
  return true;
}

bool LittleEndianReader::ReadI32(std::int32_t& value) {
  std::uint64_t raw = 0;
  if (!ReadUnsigned(4, raw)) return false;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
  return true;
}

bool LittleEndianReader::ReadUnsigned(std::size_t size, std::uint64_t& value) {
  if (size > 8 || Remaining() < size) return false;
  value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
  }
  position_ += size;
  return true;
}

bool LittleEndianReader::ReadVarLength(std::uint32_t& value) {
  const std::size_t start = position_;
  std::uint32_t result = 0;
  for (int i = 0; i < 5; ++i) {
    std::uint8_t byte = 0;
    if (!ReadU8(byte) || (i == 4 && (byte & 0xF8) != 0)) {
      position_ = start;
      return false;
    }
    result |= std::uint32_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80) == 0) {
      value = result;
      return true;
    }
  }
  position_ = start;
  return false;
}

bool LittleEndianReader::ReadText(std::size_t size, std::string& text) {
  if (Remaining() < size) return false;
  text.assign(reinterpret_cast<const char*>(bytes_.data() + position_), size);
  position_ += size;
  return true;
}

}  // namespace eng
