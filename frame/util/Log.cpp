/*
 * Puts the category header before each message and passes the line to the engine's logger.
 */
#include "frame/util/Log.h"

std::string Log::GetHeader(LogCategory category) {
  return StringFormat::Format("[{0}] ", eng::LogCategoryName(category));
}

// Verbose has no level of its own in the engine call: it is written as Info.
void Log::Verbose(LogCategory category, std::string_view message) {
  eng::Log::Info(category, GetHeader(category) + std::string(message));
}

void Log::Warning(LogCategory category, std::string_view message) {
  eng::Log::Warning(category, GetHeader(category) + std::string(message));
}

void Log::Error(LogCategory category, std::string_view message) {
  eng::Log::Error(category, GetHeader(category) + std::string(message));
}
