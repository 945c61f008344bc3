/*
 * Passes both severities straight on to Log, with the category fixed as System.
 */
#include "engine/core/CoreLog.h"

#include "engine/services/Log.h"

namespace eng::core_log {

void Error(const std::string& text) { Log::Error(LogCategory::System, text); }
void Warning(const std::string& text) { Log::Warning(LogCategory::System, text); }

}  // namespace eng::core_log
