#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Typed reads and writes of the player's entries in the secure store (keyed per user id).
// A read gives the caller's default for a missing, changed or unparsable entry; narrower
// fields take the low bits of the stored number, as the saves always have.
class SecureEntry {
 public:
  static int LoadInt(const std::string& key, int defaultValue);
  static void SaveInt(const std::string& key, int value);
  static std::int64_t LoadLong(const std::string& key, std::int64_t defaultValue);
  static void SaveLong(const std::string& key, std::int64_t value);
  static float LoadFloat(const std::string& key, float defaultValue);
  static void SaveFloat(const std::string& key, float value);
  static bool LoadBool(const std::string& key, bool defaultValue);
  static void SaveBool(const std::string& key, bool value);
  static std::string LoadText(const std::string& key, const std::string& defaultValue);
  static void SaveText(const std::string& key, const std::string& value);

  // A bool kept as an int entry: 1 for true, 0 for false; true when the low 16 bits are 1.
  static bool LoadFlag01(const std::string& key, bool defaultValue);
  static void SaveFlag01(const std::string& key, bool value);
  // Unsigned fields kept as int (or long) entries.
  static std::uint16_t LoadUShort(const std::string& key, std::uint16_t defaultValue);
  static std::uint32_t LoadUInt(const std::string& key, std::uint32_t defaultValue);
  static std::uint32_t LoadUIntFromLong(const std::string& key, std::uint32_t defaultValue);

  // Position of item `id` in a per-item key list numbered from `firstId`; an id outside the
  // list is the caller's error (std::out_of_range).
  static std::size_t Index(const std::vector<std::string>& keys, int id, int firstId, const char* what);
};
