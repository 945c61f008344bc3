#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Bytes.h"

// The entry scheme of the three encrypted stores, which differ only in the id prefix
// put before every key. An entry's name is MD5(prefix + key + key salt) in hex, so the
// key never shows; its value is Base64(AES-256-CBC(value + MD5(value))), so a changed
// value is caught on reading. The constants are derived once from the build settings.
class PrefsScheme {
 public:
  static constexpr int keySize = 256;    // bits
  static constexpr int blockSize = 128;  // bits; also the key salt and IV length
  static constexpr int hashLen = 32;     // hex characters of an MD5 digest

  static std::string MakeHash(std::string_view text);
  static eng::Bytes Encrypt(std::span<const std::uint8_t> plain);
  static std::optional<eng::Bytes> Decrypt(std::span<const std::uint8_t> cipher);
  static std::string EncryptText(std::string_view text);
  // Nothing when the text is not Base64, does not decrypt or is not UTF-8.
  static std::optional<std::string> DecryptText(std::string_view base64);

  static std::string EntryName(std::string_view prefix, std::string_view key);
  // Writes one entry and saves it at once; false (logged by the store) when it was not stored.
  static bool SetSecurityValue(std::string_view prefix, std::string_view key, std::string_view value);
  // The checked value; the empty text for a missing entry and, with a warning, for one
  // that is unreadable or was changed. The entry itself is left as it is.
  static std::string GetSecurityValue(std::string_view prefix, std::string_view key);
  static void DeleteKey(std::string_view prefix, std::string_view key);
  static void DeleteAll();
  static void Save();

  // The Base64 key salt (24 characters); exposed for the entry-form tests.
  static const std::string& KeySalt();

 private:
  struct Derived {
    std::string saltForKey;
    eng::Aes256Cbc::Key keys{};
    eng::Aes256Cbc::Iv iv{};
  };
  static const Derived& Constants();
  static std::optional<std::string> Open(std::string_view base64, const char*& why);
  static Derived Derive();
};
