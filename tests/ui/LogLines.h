#pragma once
#include <string_view>

#include "engine/services/Log.h"

// Lines captured so far that contain `part`, at any level.
inline int LogLinesWith(const eng::Log::ScopedCapture& log, std::string_view part) {
  int count = 0;
  for (const auto& line : log.Lines()) count += line.text.find(part) != std::string::npos;
  return count;
}
