#pragma once
#include <filesystem>

namespace eng {

// Where the game keeps what it writes: preferences, stand-in service state, the log.
// Default: $XDG_DATA_HOME/tarnwick, else $HOME/.local/share/tarnwick.
class DataDirectory {
 public:
  // Creates the directory on first use; throws std::runtime_error naming the
  // directory and the reason when it cannot be created or cannot be written.
  static std::filesystem::path Path();
  // Overrides the default (made absolute now, so a later chdir does not move it);
  // an empty path returns to the default.
  static void Set(const std::filesystem::path& path);
};

}  // namespace eng
