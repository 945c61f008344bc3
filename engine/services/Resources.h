#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What the game loads by path from resources/ ("TableData/tbl_user").
// Segments are '/'-separated and matched without regard to case; the last one
// names a file or a file's stem. When several files share the stem, .txt wins,
// then .tsv, .json, .png, .wav, .ogg, then the first name in order.
// A bad or missing path is logged as a Warning and yields nothing; nothing
// outside the root is ever read, symbolic links included.
class Resources {
 public:
  // The default root is the source tree's resources/; an empty path returns to it.
  static void SetRoot(const std::filesystem::path& root);

  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
  // Quiet about a missing resource, so optional art can be probed.
  static bool Exists(std::string_view path);
  static std::optional<std::filesystem::path> Resolve(std::string_view path);
};

}  // namespace eng
