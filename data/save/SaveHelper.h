#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/bundle/PlayerBundleJsonFields.h"
#include "data/save/NrbfRecordForm.h"
#include "engine/formats/NrbfValue.h"

// Stateless operations that keep a record as JSON text in the preference stores or as an
// MS-NRBF binary file, and read it back. Records list their fields (Fields(self, visit)).
class SaveHelper {
 public:
  // What a preference read returns for an absent entry.
  static inline const std::string _default = "Default";

  // False, with the store's log line, when the text was not stored.
  template <class T>
  static bool SaveToPlayerPrefs(std::string_view key, const T& value, bool isEncrypted) {
    return StoreText(key, PlayerBundleJsonFields::Text(PlayerBundleJsonFields::Write(value)), isEncrypted);
  }
  // The stored text, or the empty text when there is none (or it is exactly "Default").
  static std::string LoadJsonFromPlayerPrefs(std::string_view key, bool isEncrypted);
  // Parses the stored text; an absent entry reads "Default", which is not JSON, so the
  // caller gets the std::runtime_error.
  template <class T>
  static T LoadFromPlayerPrefs(std::string_view key, bool isEncrypted) {
    return LoadFromJson<T>(ReadText(key, isEncrypted));
  }
  template <class T>
  static T LoadFromJson(std::string_view json) {
    T value{};
    PlayerBundleJsonFields::Read(Parse(json), value, T::TypeName);
    return value;
  }

  // Writes the file (created when missing); a failure throws std::runtime_error once the
  // file is closed.
  template <class T>
  static void SaveToBinary(const std::filesystem::path& path, const T& data) {
    SaveToBinary(path, NrbfRecordForm::Write(data));
  }
  static void SaveToBinary(const std::filesystem::path& path, const eng::NrbfValue& data);
  // Any failure is logged with its reason and gives nothing.
  static std::optional<eng::NrbfValue> LoadFromBinary(const std::filesystem::path& path);
  template <class T>
  static std::optional<T> LoadFromBinary(const std::filesystem::path& path) {
    const auto graph = LoadFromBinary(path);
    if (!graph) return std::nullopt;
    try {
      T value{};
      NrbfRecordForm::Read(*graph, value, T::TypeName);
      return value;
    } catch (const std::runtime_error& error) {
      LogBinaryFailure(path, error.what());
      return std::nullopt;
    }
  }

 private:
  static bool StoreText(std::string_view key, const std::string& text, bool isEncrypted);
  static std::string ReadText(std::string_view key, bool isEncrypted);
  static nlohmann::ordered_json Parse(std::string_view json);
  static void LogBinaryFailure(const std::filesystem::path& path, std::string_view why);
};
