#pragma once
#include <string>

namespace eng {

// One player account of the games service.
struct GamesAccount {
  std::string id;
  std::string displayName;

  bool operator==(const GamesAccount&) const = default;
};

}  // namespace eng
