#pragma once
#include <gtest/gtest.h>

#include <string>

namespace world_test {

// Captures what the engine logs (stderr) while it lives, so tests can check for a line.
class CapturedLog {
 public:
  CapturedLog() { testing::internal::CaptureStderr(); }
  ~CapturedLog() { Text(); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::string& Text() {
    if (!taken_) {
      text_ = testing::internal::GetCapturedStderr();
      taken_ = true;
    }
    return text_;
  }
  int Count(const std::string& needle) {
    int n = 0;
    for (auto at = Text().find(needle); at != std::string::npos; at = text_.find(needle, at + needle.size())) ++n;
    return n;
  }

 private:
  std::string text_;
  bool taken_ = false;
};

}  // namespace world_test
