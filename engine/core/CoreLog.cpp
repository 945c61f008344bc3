#include "engine/core/CoreLog.h"

#include <iostream>

namespace eng::core_log {

void Error(const std::string& text) { std::cerr << "[Error][System] " << text << '\n'; }
void Warning(const std::string& text) { std::cerr << "[Warning][System] " << text << '\n'; }

}  // namespace eng::core_log
