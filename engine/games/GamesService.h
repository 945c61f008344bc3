#pragma once
#include <memory>

#include "engine/games/IGamesService.h"

namespace eng {

// Where the game finds the games service. The app installs one; until then the local stand-in
// over the data directory's games.db serves.
class GamesService {
 public:
  static IGamesService& Get();
  static void Set(std::shared_ptr<IGamesService> service);
  // Back to none installed (between tests).
  static void Reset();

 private:
  static std::shared_ptr<IGamesService> service_;
};

}  // namespace eng
