/*
 * Maps a prefix, key and value to a hashed entry name and an encrypted text in the preference
 * store, and back. A write appends the value's digest, encrypts and encodes; a read undoes these
 * steps in reverse order and compares the digest last. Names and values both depend on one set of
 * constants derived at first use and shared by all calls, so a change to the salt or the
 * derivation leaves earlier entries unfound.
 */
#include "data/prefs/PrefsScheme.h"

#include <algorithm>
#include <array>

#include "data/prefs/PrefsSecrets.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Pbkdf2HmacSha1.h"
#include "engine/formats/Utf8.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace {

// Shared by both derivations: another count changes the key salt, and so the entry names, as well
// as the cipher key.
constexpr int kIterations = 1000;

std::array<std::uint8_t, 8> SaltBytes() {
  std::array<std::uint8_t, 8> salt{};
  // Handles digits and lowercase letters only, which the static_assert on kSaltHex guarantees. The
  // pair "3f" becomes 3 << 4 | 15 = 63.
  auto nibble = [](char c) { return static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10); };
  for (std::size_t i = 0; i < salt.size(); ++i) {
    salt[i] = static_cast<std::uint8_t>(nibble(prefs_secrets::kSaltHex[2 * i]) << 4 | nibble(prefs_secrets::kSaltHex[2 * i + 1]));
  }
  return salt;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Names the key because the stored name is only a digest and would not tell which entry failed.
// The value is left out of the log.
void WarnUnreadable(std::string_view key, const char* why) {
  std::string line = "Encrypted preference entry of key '";
  line += key;
  line += "' ";
  line += why;
  line += "; the caller's default is used and the entry is kept";
  eng::Log::Warning(eng::LogCategory::System, line);
}

}  // namespace

PrefsScheme::Derived PrefsScheme::Derive() {
  const auto salt = SaltBytes();
  Derived derived;
  const eng::Bytes keySalt = eng::Pbkdf2HmacSha1(prefs_secrets::kKeySaltPassword, salt, kIterations, blockSize / 8);
  derived.saltForKey = eng::Base64::Encode(keySalt);
  const std::size_t keyBytes = keySize / 8;
  // One run of 32 + 16 = 48 bytes gives the key first and the IV right after it. The split is part
  // of the stored form: other offsets would make existing entries undecryptable.
  const eng::Bytes stream =
      eng::Pbkdf2HmacSha1(prefs_secrets::kCipherPassword, salt, kIterations, keyBytes + blockSize / 8);
  std::copy_n(stream.begin(), keyBytes, derived.keys.begin());
  std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(keyBytes), derived.iv.size(), derived.iv.begin());
  return derived;
}

const PrefsScheme::Derived& PrefsScheme::Constants() {
  // A function-local static is initialised once, even with several threads, so the slow derivation
  // is paid by the first call only.
  static const Derived derived = Derive();
  return derived;
}

const std::string& PrefsScheme::KeySalt() { return Constants().saltForKey; }

std::string PrefsScheme::MakeHash(std::string_view text) { return eng::Md5::Hex(text); }

eng::Bytes PrefsScheme::Encrypt(std::span<const std::uint8_t> plain) {
  return eng::Aes256Cbc::Encrypt(Constants().keys, Constants().iv, plain);
}

std::optional<eng::Bytes> PrefsScheme::Decrypt(std::span<const std::uint8_t> cipher) {
  return eng::Aes256Cbc::Decrypt(Constants().keys, Constants().iv, cipher);
}

std::string PrefsScheme::EncryptText(std::string_view text) { return eng::Base64::Encode(Encrypt(BytesOf(text))); }

// Undoes EncryptText step by step. On failure why points to a literal that completes the sentence
// in WarnUnreadable; on success it is left untouched.
std::optional<std::string> PrefsScheme::Open(std::string_view base64, const char*& why) {
  const auto cipher = eng::Base64::Decode(base64);
  if (!cipher) {
    why = "is not Base64";
    return std::nullopt;
  }
  const auto plain = Decrypt(*cipher);
  if (!plain) {
    why = "does not decrypt";
    return std::nullopt;
  }
  std::string text(plain->begin(), plain->end());
  if (!eng::Utf8::IsValid(text)) {
    why = "is not UTF-8";
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> PrefsScheme::DecryptText(std::string_view base64) {
  // The reason is dropped here, so this path logs nothing, unlike GetSecurityValue.
  const char* why = nullptr;
  return Open(base64, why);
}

std::string PrefsScheme::EntryName(std::string_view prefix, std::string_view key) {
  std::string joined(prefix);
  joined += key;
  joined += Constants().saltForKey;
  return MakeHash(joined);
}

bool PrefsScheme::SetSecurityValue(std::string_view prefix, std::string_view key, std::string_view value) {
  std::string plain(value);
  // The digest covers the value alone and follows it without a separator; its fixed length lets
  // the reader split them. The value "42" makes 34 characters.
  plain += MakeHash(value);
  return eng::PlayerPrefs::SetString(EntryName(prefix, key), EncryptText(plain));
}

std::string PrefsScheme::GetSecurityValue(std::string_view prefix, std::string_view key) {
  const std::string stored = eng::PlayerPrefs::GetString(EntryName(prefix, key), "");
  // A written entry holds at least the 32 digest characters, even for an empty value, so empty
  // text can only mean that nothing was stored.
  if (stored.empty()) return {};
  const char* why = nullptr;
  const auto text = Open(stored, why);
  if (!text) {
    WarnUnreadable(key, why);
    return {};
  }
  // The size is tested before subtracting because an unsigned difference would wrap. 34 characters
  // give a body of 2; a text of 20 gives 0 and is then refused by the length test below before any
  // digest is compared.
  const std::size_t bodyLength = text->size() < hashLen ? 0 : text->size() - hashLen;
  const std::string_view body = std::string_view(*text).substr(0, bodyLength);
  if (text->size() < hashLen || MakeHash(body) != std::string_view(*text).substr(bodyLength)) {
    WarnUnreadable(key, "fails its check (changed)");
    return {};
  }
  return std::string(body);
}

void PrefsScheme::DeleteKey(std::string_view prefix, std::string_view key) {
  eng::PlayerPrefs::DeleteKey(EntryName(prefix, key));
}

// Takes no prefix, so it is not limited to the entries of one store.
void PrefsScheme::DeleteAll() { eng::PlayerPrefs::DeleteAll(); }

void PrefsScheme::Save() { eng::PlayerPrefs::Save(); }
