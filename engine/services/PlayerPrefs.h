#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The plain key-value preference store (main thread only), one SQLite database.
// A value keeps its type: a Get of another type returns the default.
// Each Set/Delete is its own committed transaction and returns true only once
// the value is stored; a failure is logged and returns false.
class PlayerPrefs {
 public:
  // Opens the file, creating it when missing. Only a file SQLite finds corrupt or
  // not a database is damaged: it is moved aside to "<name>.corrupt-<UTC time>"
  // (with its -wal/-shm files) exactly as it was, a fresh store is started with
  // every entry that could still be read from it, and one line says what was kept
  // and lost. Any other failure (no permission, a directory, a database of another
  // program) is logged, leaves the file untouched and returns false.
  static bool Open(const std::filesystem::path& path);
  // Opens DataDirectory::Path()/prefs.db.
  static bool OpenDefault();
  static bool OpenInMemory();
  // A Get/Set/Has/Delete before any Open opens DataDirectory::Path()/prefs.db;
  // after Close the next one does so again.
  static void Close();

  static bool SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static bool SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
  // Every write is already committed; kept for callers that save explicitly.
  static void Save();
  // Runs the writes as one transaction: all of them are stored or, when one fails
  // or the process dies first, none. A group inside a group joins it.
  static bool WriteTogether(const std::function<void()>& writes);
};

}  // namespace eng
