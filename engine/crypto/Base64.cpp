/*
 * Converts bytes to padded Base64 and back, leaving the bit packing to OpenSSL's block functions.
 * Encode sizes the text up front and appends each chunk's output to it. Decode runs the strict
 * check first, because EVP_DecodeBlock by itself tolerates surrounding whitespace.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace eng {
namespace {

// Whole groups per OpenSSL call, so every call stays far below its int limits.
constexpr std::size_t kBytesPerChunk = 3 * 16384;
// Matches kBytesPerChunk group for group; as a multiple of 4 it never splits a group between two
// calls.
constexpr std::size_t kCharsPerChunk = 4 * 16384;

// Gives the 6-bit value of a character, or -1 outside the alphabet: 'b' is 27 and '0' is 52.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Checks the alphabet, the padding and that unused bits are zero.
bool IsCanonical(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const std::string_view body = text.substr(0, text.size() - padding);
  if (!std::all_of(body.begin(), body.end(), [](char c) { return SextetOf(c) >= 0; })) return false;
  if (padding == 0) return true;
  const int last = SextetOf(body.back());
  // One '=' means 18 bits carry 2 bytes, leaving 2 unused; two mean 12 bits carry 1 byte, leaving
  // 4. "QQ==" passes because Q is 16 and 16 & 15 is 0; "QR==" fails because 17 & 15 is 1.
  const int unusedBitsMask = padding == 1 ? 0x03 : 0x0F;
  return (last & unusedBitsMask) == 0;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  std::string text((data.size() + 2) / 3 * 4, '\0');
  std::size_t written = 0;
  // Every chunk but the last is a multiple of 3 bytes, so '=' can appear only at the very end.
  for (std::size_t offset = 0; offset < data.size(); offset += kBytesPerChunk) {
    const std::size_t count = std::min(kBytesPerChunk, data.size() - offset);
    written += static_cast<std::size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), data.data() + offset,
                        static_cast<int>(count)));
  }
  return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
  if (!IsCanonical(text)) return std::nullopt;
  Bytes out(text.size() / 4 * 3);
  std::size_t written = 0;
  for (std::size_t offset = 0; offset < text.size(); offset += kCharsPerChunk) {
    const std::size_t count = std::min(kCharsPerChunk, text.size() - offset);
    const int decoded = EVP_DecodeBlock(out.data() + written,
                                        reinterpret_cast<const unsigned char*>(text.data() + offset),
                                        static_cast<int>(count));
    if (decoded < 0) return std::nullopt;
    written += static_cast<std::size_t>(decoded);
  }
  // EVP_DecodeBlock counts the padding as zero bytes; drop them.
  const std::size_t tail = std::min<std::size_t>(2, text.size());
  const auto padding = static_cast<std::size_t>(std::count(text.end() - tail, text.end(), '='));
  out.resize(written - padding);
  return out;
}

}  // namespace eng
