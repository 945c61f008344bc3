#pragma once
#include <string>

namespace eng::core_log {

// The engine core's own error and warning lines (category System).
void Error(const std::string& text);
void Warning(const std::string& text);

}  // namespace eng::core_log
