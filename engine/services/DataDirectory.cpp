#include "engine/services/DataDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace eng {

namespace {

struct DataDirectoryState {
  std::mutex mutex;  // the log asks for the path from the network-time thread too
  std::filesystem::path chosen;
  bool created = false;
};

DataDirectoryState& State() {
  static DataDirectoryState state;
  return state;
}

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  std::filesystem::path path(value);
  // Relative values are invalid for these variables and are ignored.
  if (path.empty() || !path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path DefaultPath() {
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "tarnwick";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "tarnwick";
  throw std::runtime_error(
      "data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path");
}

void CreateDirectory(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && !std::filesystem::is_directory(path, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    throw std::runtime_error("data directory " + path.string() +
                             " cannot be created: " + error.message());
  }
}

// An existing directory may still refuse writes (permissions, a read-only mount); every save and
// log line would then be lost without a word, so a file is made and removed to find out.
void CheckWritable(const std::filesystem::path& path) {
  std::string probe = (path / ".write-check-XXXXXX").string();
  const int file = mkstemp(probe.data());
  if (file < 0) {
    throw std::runtime_error("data directory " + path.string() + " cannot be written: " +
                             std::error_code(errno, std::generic_category()).message());
  }
  close(file);
  unlink(probe.c_str());
}

}  // namespace

std::filesystem::path DataDirectory::Path() {
  DataDirectoryState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.chosen.empty()) state.chosen = DefaultPath();
  if (!state.created) {
    CreateDirectory(state.chosen);
    CheckWritable(state.chosen);
    state.created = true;
  }
  return state.chosen;
}

void DataDirectory::Set(const std::filesystem::path& path) {
  DataDirectoryState& state = State();
  std::lock_guard lock(state.mutex);
  state.chosen = path.empty() ? path : std::filesystem::absolute(path);
  state.created = false;
}

}  // namespace eng
