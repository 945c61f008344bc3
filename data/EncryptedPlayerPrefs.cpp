#include "data/EncryptedPlayerPrefs.h"

#include "engine/services/PlayerPrefs.h"

// TODO: until the data layer's encrypted scheme replaces this, values sit in plain entries of
// their own prefix, apart from the other stores.
namespace {
std::string Entry(std::string_view key) { return "EncryptedPlayerPrefs:" + std::string(key); }
}  // namespace

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return eng::PlayerPrefs::GetInt(Entry(key), defaultValue);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) { eng::PlayerPrefs::SetInt(Entry(key), value); }

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return eng::PlayerPrefs::GetString(Entry(key), defaultValue);
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  eng::PlayerPrefs::SetString(Entry(key), value);
}
