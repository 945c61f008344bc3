/*
 * Keeps the one installed service, and creates a LocalGamesService when Get finds none.
 */
#include "engine/games/GamesService.h"

#include "engine/games/LocalGamesService.h"
#include "engine/services/DataDirectory.h"

namespace eng {

std::shared_ptr<IGamesService> GamesService::service_;

IGamesService& GamesService::Get() {
  // Shared ownership is required here: LocalGamesService hands out weak_from_this to its
  // callbacks.
  if (!service_) service_ = std::make_shared<LocalGamesService>(DataDirectory::Path() / LocalGamesService::kFileName);
  return *service_;
}

void GamesService::Set(std::shared_ptr<IGamesService> service) { service_ = std::move(service); }

void GamesService::Reset() { service_.reset(); }

}  // namespace eng
