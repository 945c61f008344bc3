#include "engine/formats/LittleEndianWriter.h"

namespace eng {

void LittleEndianWriter::WriteUnsigned(std::size_t size, std::uint64_t value) {
  for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void LittleEndianWriter::WriteVarLength(std::uint32_t value) {
  while (value >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(value) | 0x80);
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void LittleEndianWriter::WriteText(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

}  // namespace eng
