#pragma once
#include <string>

#include "engine/services/Log.h"

namespace world_test {

// What the engine logs while it lives, as one text, so tests can check for a line.
class CapturedLog {
 public:
  const std::string& Text() {
    text_.clear();
    for (const auto& line : capture_.Lines()) text_ += line.text + '\n';
    return text_;
  }
  int Count(const std::string& needle) {
    int n = 0;
    const std::string& text = Text();
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
  }

 private:
  eng::Log::ScopedCapture capture_;
  std::string text_;
};

}  // namespace world_test
