#include "multi/room/RoomService.h"

#include <stdexcept>

std::shared_ptr<IRoomService> RoomService::service_;

IRoomService& RoomService::Get() {
  if (!service_) throw std::logic_error("RoomService::Get: no room service installed");
  return *service_;
}

void RoomService::Set(std::shared_ptr<IRoomService> service) { service_ = std::move(service); }

void RoomService::Reset() { service_.reset(); }
