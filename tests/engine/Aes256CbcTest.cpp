/*
 * Checks AES-256 in CBC mode with block padding, first against published reference bytes, then by
 * round trips, then on input that must be refused. Keys, vectors and texts are fixed, so each run
 * repeats the same results. A refusal shows as an empty optional, and a later call must work as if
 * it had not happened.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using eng::Aes256Cbc;

// Reads two digits per byte; a last odd digit is dropped, so "abc" gives the single byte 0xab.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// The text must hold at least 2 * N digits, because copy_n takes N bytes without checking the
// size.
template <std::size_t N>
std::array<std::uint8_t, N> ArrayFromHex(const std::string& hex) {
  const auto bytes = FromHex(hex);
  std::array<std::uint8_t, N> out{};
  std::copy_n(bytes.begin(), N, out.begin());
  return out;
}

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Aes256Cbc::Key kNistKey =
    ArrayFromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Aes256Cbc::Iv kNistIv = ArrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
const std::vector<std::uint8_t> kNistPlaintext = FromHex(
    "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710");
const std::vector<std::uint8_t> kNistCiphertext = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6" "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461" "b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Aes256CbcTest, MatchesNistVectorFollowedByAFullPaddingBlock) {
  const auto ciphertext = Aes256Cbc::Encrypt(kNistKey, kNistIv, kNistPlaintext);
  ASSERT_EQ(ciphertext.size(), kNistPlaintext.size() + 16);  // a block-sized input gains a whole pad block
  // The reference bytes carry no padding, so just the first 64 are compared; the decryption below
  // covers the pad block.
  EXPECT_TRUE(std::equal(kNistCiphertext.begin(), kNistCiphertext.end(), ciphertext.begin()));
  EXPECT_EQ(Aes256Cbc::Decrypt(kNistKey, kNistIv, ciphertext), kNistPlaintext);
}

TEST(Aes256CbcTest, RoundTripsEveryLengthAroundTheBlockSize) {
  for (std::size_t length = 0; length <= 33; ++length) {
    std::vector<std::uint8_t> plaintext(length);
    // Up to i = 32 this gives 225, so no byte value repeats and a lost or swapped byte shows.
    for (std::size_t i = 0; i < length; ++i) plaintext[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const auto ciphertext = Aes256Cbc::Encrypt(kNistKey, kNistIv, plaintext);
    // Padding always adds at least one byte: 15 bytes give 16, 16 give 32 and 33 give 48.
    EXPECT_EQ(ciphertext.size(), (length / 16 + 1) * 16);
    EXPECT_EQ(Aes256Cbc::Decrypt(kNistKey, kNistIv, ciphertext), plaintext) << length << " bytes";
  }
}

TEST(Aes256CbcTest, RefusesBadCiphertextWithoutThrowing) {
  // These 14 characters fill a single block, so a change to its last byte garbles all of the
  // decrypted text, padding included.
  const auto good = Aes256Cbc::Encrypt(kNistKey, kNistIv, BytesOf("a stored value"));
  Aes256Cbc::Key wrongKey = kNistKey;
  wrongKey[0] ^= 0x01;

  auto flippedLastByte = good;
  flippedLastByte.back() ^= 0xFF;
  auto badPadding = Aes256Cbc::Encrypt(kNistKey, kNistIv, std::vector<std::uint8_t>(16, 0x00));
  badPadding.resize(16);  // just the data block: it decrypts to zeros, and 0x00 is no valid pad
  const std::vector<std::uint8_t> cases[] = {
      {},                                                    // empty
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),  // not a whole block
      std::vector<std::uint8_t>(15, 0x42),
      flippedLastByte,
      badPadding,
  };
  for (const auto& ciphertext : cases) {
    EXPECT_EQ(Aes256Cbc::Decrypt(kNistKey, kNistIv, ciphertext), std::nullopt) << ciphertext.size() << " bytes";
  }
  EXPECT_EQ(Aes256Cbc::Decrypt(wrongKey, kNistIv, good), std::nullopt);
}

TEST(Aes256CbcTest, FailedDecryptionLeavesLaterCallsWorking) {
  // Two whole blocks, so the length alone is no reason to refuse them.
  EXPECT_EQ(Aes256Cbc::Decrypt(kNistKey, kNistIv, std::vector<std::uint8_t>(32, 0x13)), std::nullopt);
  const auto ciphertext = Aes256Cbc::Encrypt(kNistKey, kNistIv, BytesOf("after a failure"));
  EXPECT_EQ(Aes256Cbc::Decrypt(kNistKey, kNistIv, ciphertext), BytesOf("after a failure"));
}

}  // namespace
