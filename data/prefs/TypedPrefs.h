/*
 * Supplies a store class with typed getters and setters; the store derives from the template with
 * itself as argument and provides IdPrefix(). Setters turn the value into text and getters parse
 * it back, and both reach the scheme through the two SecurityValue methods, which ask for the
 * prefix on each call. No state is kept here, so a changed prefix makes the same key name a
 * different entry from the next call on.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/prefs/PrefsScheme.h"
#include "data/prefs/PrefsTextForm.h"

// The typed operations every encrypted store has, over the shared scheme with the
// store's id prefix (Store::IdPrefix()). Every write is stored and saved at once;
// every read gives the caller's default for a missing, changed or unparsable entry.
template <class Store>
class TypedPrefs {
 public:
  static bool SetInt(std::string_view key, int value) { return SetSecurityValue(key, PrefsTextForm::Int(value)); }
  static int GetInt(std::string_view key, int defaultValue) {
    return Parsed(key, PrefsTextForm::ParseInt, defaultValue);
  }
  // Seven digits do not hold every float exactly: 16777216 is stored as "1.677722E+07" and reads
  // back as 16777220.
  static bool SetFloat(std::string_view key, float value) {
    return SetSecurityValue(key, PrefsTextForm::Float(value));
  }
  static float GetFloat(std::string_view key, float defaultValue) {
    return Parsed(key, PrefsTextForm::ParseFloat, defaultValue);
  }
  static bool SetString(std::string_view key, std::string_view value) { return SetSecurityValue(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue) {
    std::string text = GetSecurityValue(key);
    // A stored empty string looks the same as a missing entry, so it also reads as the default.
    return text.empty() ? std::string(defaultValue) : text;
  }
  static bool SetBool(std::string_view key, bool value) { return SetSecurityValue(key, PrefsTextForm::Bool(value)); }
  static bool GetBool(std::string_view key, bool defaultValue) {
    return Parsed(key, PrefsTextForm::ParseBool, defaultValue);
  }

  static bool SetSecurityValue(std::string_view key, std::string_view value) {
    return PrefsScheme::SetSecurityValue(Store::IdPrefix(), key, value);
  }
  static std::string GetSecurityValue(std::string_view key) {
    return PrefsScheme::GetSecurityValue(Store::IdPrefix(), key);
  }
  static std::string MakeHash(std::string_view text) { return PrefsScheme::MakeHash(text); }
  // The span overloads work on raw cipher bytes, the text overloads below on Base64.
  static eng::Bytes Encrypt(std::span<const std::uint8_t> plain) { return PrefsScheme::Encrypt(plain); }
  static std::optional<eng::Bytes> Decrypt(std::span<const std::uint8_t> cipher) {
    return PrefsScheme::Decrypt(cipher);
  }
  static std::string Encrypt(std::string_view text) { return PrefsScheme::EncryptText(text); }
  // The empty text when the Base64 text does not decrypt.
  static std::string Decrypt(std::string_view base64) { return PrefsScheme::DecryptText(base64).value_or(""); }
  static void DeleteKey(std::string_view key) { PrefsScheme::DeleteKey(Store::IdPrefix(), key); }
  static void DeleteAll() { PrefsScheme::DeleteAll(); }
  static void Save() { PrefsScheme::Save(); }

 protected:
  // T follows from the default's type, and parse returns an optional. Empty text covers missing
  // and damaged entries alike, so the parser is not run for them. An intact entry that does not
  // parse, such as "7x" for an int, gives the default without a log line from here.
  template <class T, class Parse>
  static T Parsed(std::string_view key, Parse parse, T defaultValue) {
    const std::string text = GetSecurityValue(key);
    if (text.empty()) return defaultValue;
    const auto value = parse(text);
    return value ? static_cast<T>(*value) : defaultValue;
  }
};
