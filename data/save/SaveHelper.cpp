/*
 * Moves save data between memory and two places: JSON text in the encrypted or plain preference
 * store, and NRBF graphs in files. Failures surface differently by path: a preference write
 * returns false, parsing and writing a file throw std::runtime_error, and loading a file logs the
 * reason and returns nothing.
 */
#include "data/save/SaveHelper.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace {

// A save is far smaller; a larger file is not one of ours and is not read into memory.
constexpr std::uintmax_t kMaxBinarySize = 64u << 20;

}  // namespace

bool SaveHelper::StoreText(std::string_view key, const std::string& text, bool isEncrypted) {
  if (isEncrypted) return EncryptedPlayerPrefs::SetString(key, text);
  const bool stored = eng::PlayerPrefs::SetString(key, text);
  // The encrypted store saves with each write, so only the plain one needs this call. The result
  // reflects SetString alone.
  eng::PlayerPrefs::Save();
  return stored;
}

std::string SaveHelper::ReadText(std::string_view key, bool isEncrypted) {
  // In the encrypted store a damaged entry also reads as _default, so callers cannot tell it from
  // an absent one.
  return isEncrypted ? EncryptedPlayerPrefs::GetString(key, _default) : eng::PlayerPrefs::GetString(key, _default);
}

std::string SaveHelper::LoadJsonFromPlayerPrefs(std::string_view key, bool isEncrypted) {
  std::string text = ReadText(key, isEncrypted);
  return text == _default ? std::string() : text;
}

nlohmann::ordered_json SaveHelper::Parse(std::string_view json) {
  try {
    return nlohmann::ordered_json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    // The library's exceptions do not derive from std::runtime_error, which is what callers are
    // told to expect.
    throw std::runtime_error(std::string("saved text is not JSON: ") + error.what());
  }
}

void SaveHelper::SaveToBinary(const std::filesystem::path& path, const eng::NrbfValue& data) {
  // The bytes are complete before the file is opened, because opening with trunc already empties
  // an earlier save.
  const std::vector<std::uint8_t> bytes = eng::NrbfWriter::Write(data);
  bool written = false;
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      // Flushing inside the block brings out a failed buffered write while the stream can still
      // report it.
      written = static_cast<bool>(file.flush());
    }
  }
  if (!written) throw std::runtime_error("could not write the binary save " + path.string());
}

void SaveHelper::LogBinaryFailure(const std::filesystem::path& path, std::string_view why) {
  eng::Log::Warning(eng::LogCategory::System, "Binary save " + path.string() + " not read: " + std::string(why));
}

std::optional<eng::NrbfValue> SaveHelper::LoadFromBinary(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports a missing file here instead of throwing. The size is checked
  // before any content is loaded.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    LogBinaryFailure(path, error.message());
    return std::nullopt;
  }
  if (size > kMaxBinarySize) {
    LogBinaryFailure(path, "the file is larger than any save");
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that did not open yields no bytes and has its fail bit set without end-of-file, so it
  // is caught here.
  if (!file.good() && !file.eof()) {
    LogBinaryFailure(path, "the file could not be read");
    return std::nullopt;
  }
  eng::NrbfReadResult result = eng::NrbfReader::Read(bytes);
  if (!result.ok()) {
    LogBinaryFailure(path, result.error);
    return std::nullopt;
  }
  // A member of a local is not moved implicitly on return, so std::move avoids copying the value.
  return std::move(result.value);
}
