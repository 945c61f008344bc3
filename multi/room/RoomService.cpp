/*
 * Keeps one shared room service for the whole program; a Get that finds none builds the in-process
 * one with default settings.
 */
#include "multi/room/RoomService.h"

#include "multi/room/InProcessRoomService.h"

std::shared_ptr<IRoomService> RoomService::service_;

IRoomService& RoomService::Get() {
  if (!service_) service_ = std::make_shared<InProcessRoomService>(InProcessRoomSettings{});
  return *service_;
}

void RoomService::Set(std::shared_ptr<IRoomService> service) { service_ = std::move(service); }

void RoomService::Reset() { service_.reset(); }
