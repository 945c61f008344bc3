#include "platform/PlatformService.h"

#include "engine/services/Log.h"

// TODO: the game service and its product list come with the platform layer.
void PlatformService::Init() { eng::Log::Info(eng::LogCategory::Service, "PlatformService Init"); }
