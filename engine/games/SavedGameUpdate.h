#pragma once
#include <cstdint>
#include <string>

namespace eng {

// What a commit changes of a saved game's description besides its data.
struct SavedGameUpdate {
  std::int64_t playedTimeMs = 0;
  std::string description;
  std::string coverPng;  // PNG bytes; empty keeps no cover
};

}  // namespace eng
