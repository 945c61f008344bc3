/*
 * Passes typed reads and writes to SecurityPlayerPrefs and builds the narrower types on top of
 * them. Flags and unsigned fields are cast to and from int or long entries, so a field has to be
 * read through the entry type it was saved with. Index stands apart: it turns an item id into a
 * checked position in a key list.
 */
#include "model/SecureEntry.h"

#include <stdexcept>

#include "data/prefs/SecurityPlayerPrefs.h"

int SecureEntry::LoadInt(const std::string& key, int defaultValue) {
  return SecurityPlayerPrefs::GetInt(key, defaultValue);
}
void SecureEntry::SaveInt(const std::string& key, int value) { SecurityPlayerPrefs::SetInt(key, value); }

std::int64_t SecureEntry::LoadLong(const std::string& key, std::int64_t defaultValue) {
  return SecurityPlayerPrefs::GetLong(key, defaultValue);
}
void SecureEntry::SaveLong(const std::string& key, std::int64_t value) { SecurityPlayerPrefs::SetLong(key, value); }

float SecureEntry::LoadFloat(const std::string& key, float defaultValue) {
  return SecurityPlayerPrefs::GetFloat(key, defaultValue);
}
void SecureEntry::SaveFloat(const std::string& key, float value) { SecurityPlayerPrefs::SetFloat(key, value); }

bool SecureEntry::LoadBool(const std::string& key, bool defaultValue) {
  return SecurityPlayerPrefs::GetBool(key, defaultValue);
}
void SecureEntry::SaveBool(const std::string& key, bool value) { SecurityPlayerPrefs::SetBool(key, value); }

std::string SecureEntry::LoadText(const std::string& key, const std::string& defaultValue) {
  return SecurityPlayerPrefs::GetString(key, defaultValue);
}
void SecureEntry::SaveText(const std::string& key, const std::string& value) {
  SecurityPlayerPrefs::SetString(key, value);
}

// The comparison follows the cut to 16 bits, so a stored 65537 reads as true and 2 as false.
bool SecureEntry::LoadFlag01(const std::string& key, bool defaultValue) {
  return static_cast<std::uint16_t>(LoadInt(key, defaultValue ? 1 : 0)) == 1;
}
void SecureEntry::SaveFlag01(const std::string& key, bool value) { SaveInt(key, value ? 1 : 0); }

std::uint16_t SecureEntry::LoadUShort(const std::string& key, std::uint16_t defaultValue) {
  // A stored 65537 reads as 1, and -1 as 65535.
  return static_cast<std::uint16_t>(LoadInt(key, defaultValue));
}

std::uint32_t SecureEntry::LoadUInt(const std::string& key, std::uint32_t defaultValue) {
  // The default goes through int and back without loss: 4,000,000,000 becomes -294,967,296 and
  // returns as 4,000,000,000.
  return static_cast<std::uint32_t>(LoadInt(key, static_cast<int>(defaultValue)));
}

std::uint32_t SecureEntry::LoadUIntFromLong(const std::string& key, std::uint32_t defaultValue) {
  // Keeps the low 32 bits, so a stored 4,294,967,297 reads as 1.
  return static_cast<std::uint32_t>(LoadLong(key, defaultValue));
}

std::size_t SecureEntry::Index(const std::vector<std::string>& keys, int id, int firstId, const char* what) {
  // Subtracting in long long keeps extreme ids from overflowing int. With firstId 1, id 3 gives
  // position 2, which needs at least three keys; an empty list rejects every id.
  const long long position = static_cast<long long>(id) - firstId;
  if (position < 0 || static_cast<unsigned long long>(position) >= keys.size()) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(id) + " is outside the " +
                            std::to_string(keys.size()) + " stored entries");
  }
  return static_cast<std::size_t>(position);
}
