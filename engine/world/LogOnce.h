#pragma once
#include <string>
#include <unordered_set>

#include "engine/core/CoreLog.h"

namespace eng {

// Logs a complaint the first time its key comes up, so a bad name used every frame logs one line.
class LogOnce {
 public:
  void Error(const std::string& key, const std::string& text) {
    if (seen_.insert(key).second) core_log::Error(text);
  }
  void Warning(const std::string& key, const std::string& text) {
    if (seen_.insert(key).second) core_log::Warning(text);
  }

 private:
  std::unordered_set<std::string> seen_;
};

}  // namespace eng
