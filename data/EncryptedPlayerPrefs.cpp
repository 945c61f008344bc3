#include "data/EncryptedPlayerPrefs.h"

#include "engine/services/PlayerPrefs.h"

// TODO: until the data layer's encrypted scheme replaces this, values sit in plain entries.
int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return eng::PlayerPrefs::GetInt(key, defaultValue);
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) { eng::PlayerPrefs::SetInt(key, value); }

bool EncryptedPlayerPrefs::HasKey(std::string_view key) { return eng::PlayerPrefs::HasKey(key); }
