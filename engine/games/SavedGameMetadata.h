#pragma once
#include <cstdint>
#include <string>

namespace eng {

// A saved game as the games service describes it. `version` is the stored version the copy was
// opened at (0: nothing stored under the name yet); a commit made from an older version than the
// one stored meets the other device's copy and the service keeps the one played longest.
struct SavedGameMetadata {
  std::string fileName;
  std::int64_t playedTimeMs = 0;
  std::string description;
  std::int64_t version = 0;
  bool hasCover = false;

  bool operator==(const SavedGameMetadata&) const = default;
};

}  // namespace eng
